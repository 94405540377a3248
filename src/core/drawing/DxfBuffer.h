#pragma once
// The DXF line buffer gLinhasDxf addressed by line number (line 0 unused):
// the LINE and ARC writers, the frame of the entities section and the file.
// The buffer grows as needed up to line kUltimaLinhaDxf; an entity that would
// need a line beyond it throws ErroBufferDxf and writes nothing, so the export
// is abandoned before any file is opened.
#include <stdexcept>
#include <string>

namespace zarv {

inline constexpr int kUltimaLinhaDxf = 30000;

struct ErroBufferDxf : std::out_of_range {
    ErroBufferDxf() : std::out_of_range("o desenho excede as 30000 linhas do arquivo DXF") {}
};

// A value of an entity that is no finite number: the entity would be written
// with an empty value, so nothing is written and the export is abandoned.
struct ErroValorDxf : std::domain_error {
    ErroValorDxf() : std::domain_error("um valor do desenho DXF não é um número") {}
};

// The LINE from (x1, y1) to (x2, y2) on `camada` into lines n to n + 13,
// also when both ends are one point. Returns the lines written: 14.
int sDxfLinha(float x1, float y1, float x2, float y2, int n, const std::string& camada);
int sDxfLinha(double x1, double y1, double x2, double y2, int n, const std::string& camada);

// The ARC of centre (cx, cy), radius |r|, from angle a1 counter-clockwise to
// a2 (degrees) on `camada` into lines n to n + 15. A radius below 0.0001 in
// magnitude writes nothing. Returns the lines written: 16 or 0. Angles are
// doubles in both forms (converted from radians in double precision).
int sDxfArco(float cx, float cy, float r, double a1, double a2, int n, const std::string& camada);
int sDxfArco(double cx, double cy, double r, double a1, double a2, int n, const std::string& camada);

// A coordinate as the buffer writes it: point, no leading blank, no zero
// before the point below 1, no trailing zeros, 7 significant digits for a
// single and 15 for a double.
std::string fTextoDxf(float v);
std::string fTextoDxf(double v);
inline std::string fTextoDxf(int v) { return fTextoDxf(static_cast<double>(v)); }

// The section header in lines 1 to 4 ("   0", "SECTION", "   2", "ENTITIES").
void sDxfAbreSecao();
// The trailer at line n ("  0", "ENDSEC", "  0", "EOF"); returns the last line, n + 3.
int sDxfFechaSecao(int n);

// Lines 1 to `ultima` of the buffer, each ended by CR LF, written atomically
// (a file that cannot be written is left as it was). False on failure.
bool fGravaDxf(const std::string& caminho, int ultima);

} // namespace zarv
