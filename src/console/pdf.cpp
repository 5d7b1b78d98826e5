#include "console/pdf.h"

#include <hpdf.h>

#include <memory>

namespace v2k::console {
namespace {

/// The printer's own size: a line of 8 inches lies on an A4 sheet with a little to spare.
constexpr float kPointsPerInch = 72;

float Across(int dots) { return dots * kPointsPerInch / kPageResolution.width; }
float Down(int dots) { return dots * kPointsPerInch / kPageResolution.height; }

void AddPage(HPDF_Doc document, const Page& page) {
    HPDF_Page sheet = HPDF_AddPage(document);
    HPDF_Page_SetSize(sheet, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    const auto [width, height] = page.Extent();
    const Bytes raster = page.Raster();
    HPDF_Image image = HPDF_Image_LoadRaw1BitImageFromMem(
        document, reinterpret_cast<const HPDF_BYTE*>(raster.data()), width, height, width / 8,
        /*black_is1=*/HPDF_FALSE, /*top_is_first=*/HPDF_TRUE);
    if (image == nullptr) return;
    const float left = (HPDF_Page_GetWidth(sheet) - Across(kPageSize.width)) / 2;
    const float top = (HPDF_Page_GetHeight(sheet) + Down(kPageSize.height)) / 2;
    HPDF_Page_DrawImage(sheet, image, left, top - Down(height), Across(width), Down(height));
}

}  // namespace

Result<Bytes> EncodePdf(const std::vector<Page>& pages) {
    const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> owner(
        HPDF_New(nullptr, nullptr), HPDF_Free);
    HPDF_Doc document = owner.get();
    HPDF_SetCompressionMode(document, HPDF_COMP_ALL);
    for (const Page& page : pages) AddPage(document, page);
    // After a failure, which can only be want of memory, a document refuses every further call.
    if (HPDF_SaveToStream(document) != HPDF_OK)
        return make_error_code(std::errc::not_enough_memory);
    HPDF_UINT32 size = HPDF_GetStreamSize(document);
    Bytes bytes(size, '\0');
    HPDF_ReadFromStream(document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    return bytes;
}

}  // namespace v2k::console
