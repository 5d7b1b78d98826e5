// Printed pages as a PDF document on A4 paper.
#pragma once

#include "base/result.h"
#include "console/page.h"

namespace v2k::console {

Result<Bytes> EncodePdf(const std::vector<Page>& pages);

}  // namespace v2k::console
