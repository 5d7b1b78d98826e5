// A drawing and a result as they leave the program: as a text file, and as bytes for the printer.
#pragma once

#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "numeric/transfer_function.h"

namespace v2k::analyser {

/// Any key can name an element, but a control byte would end a line or command a printer.
char PrintableLetter(char letter);

/// The rows of the picture that are not blank.
Text SchemeText(const std::vector<Text>& picture);

/// The same rows without gaps between them: lines and boxes as bit images, the rest as characters.
Bytes SchemePrintout(const std::vector<Text>& picture);

Text CoefficientsPrintout(char letter, const TransferFunction& function);

}  // namespace v2k::analyser
