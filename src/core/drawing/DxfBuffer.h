#pragma once
// The DXF line buffer gLinhasDxf addressed by line number (line 0 unused):
// the LINE writer, the frame of the entities section and the file.
#include <string>

namespace zarv {

// The LINE from (x1, y1) to (x2, y2) on `camada` into lines n to n + 13.
void sDxfLinha(float x1, float y1, float x2, float y2, int n, const std::string& camada);

// A coordinate as the buffer writes it: point, no leading blank, no zero
// before the point below 1, no trailing zeros, 7 significant digits.
std::string fTextoDxf(float v);

// The section header in lines 1 to 4 ("   0", "SECTION", "   2", "ENTITIES").
void sDxfAbreSecao();
// The trailer at line n ("  0", "ENDSEC", "  0", "EOF"); returns the last line, n + 3.
int sDxfFechaSecao(int n);

// Lines 1 to `ultima` of the buffer, each ended by CR LF, written atomically
// (a file that cannot be written is left as it was). False on failure.
bool fGravaDxf(const std::string& caminho, int ultima);

} // namespace zarv
