/*
 * Builds the text of a DXF drawing in the shared buffer gLinhasDxf, one group code or value per
 * line, and saves it. The float and double entry points meet in one template per entity, which
 * checks the values, formats them and stores the block through poe. No position is kept here: the
 * caller passes the line number and moves it on by the returned count. The header goes in first
 * and the trailer last, and the line number the trailer returns is the one fGravaDxf takes.
 */
#include "core/drawing/DxfBuffer.h"

#include <cmath>

#include "core/numeric/NumberText.h"
#include "core/platform/DrawingSurface.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {

// Lines n to n + count - 1 must exist; nothing is written otherwise.
void reserva(int n, int count)
{
    // The last line needed is n + count - 1: a LINE of 14 lines at n = 29987 ends at 30000 and
    // fits, while at 29988 it throws.
    if (n < 1 || n + count - 1 > kUltimaLinhaDxf)
        throw ErroBufferDxf();
    const auto fim = static_cast<std::size_t>(n + count);
    if (gLinhasDxf.size() < fim)
        gLinhasDxf.resize(fim);
}

template <std::size_t N>
void poe(int n, const std::string (&linhas)[N])
{
    // Room for the whole block is secured before the first assignment, so a throw leaves no
    // half-written entity.
    reserva(n, static_cast<int>(N));
    for (std::size_t k = 0; k < N; ++k)
        gLinhasDxf[static_cast<std::size_t>(n) + k] = linhas[k];
}

template <typename T>
std::string texto(T v)
{
    std::string s = num::signedText(v);
    if (!s.empty() && s.front() == ' ')
        s.erase(0, 1);
    return s;
}

template <typename T>
int linha(T x1, T y1, T x2, T y2, int n, const std::string& camada)
{
    if (!fDesenhavel({static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                      static_cast<double>(y2)}))
        throw ErroValorDxf();
    // A LINE of no length is written too: the exports keep each entity at
    // its fixed line, and the involutometry curves start with one.
    const std::string l[14] = {"  0",     "LINE",    "  8", camada,    "  6", "CONTINUOUS", " 10",
                               texto(x1), " 20", texto(y1), " 11", texto(x2), " 21",         texto(y2)};
    poe(n, l);
    return 14;
}

template <typename T>
int arco(T cx, T cy, T r, double a1, double a2, int n, const std::string& camada)
{
    if (!fDesenhavel({static_cast<double>(cx), static_cast<double>(cy), static_cast<double>(r), a1, a2}))
        throw ErroValorDxf();
    // The sign of r is ignored, so -5 is written as 5. Returning 0 leaves the caller's next free
    // line where it was.
    if (!(std::fabs(r) >= static_cast<T>(0.0001)))
        return 0;
    const std::string l[16] = {"  0",     "ARC",  "  8",     camada, "  6",               "CONTINUOUS",
                               " 10",     texto(cx), " 20", texto(cy), " 40",             texto(std::fabs(r)),
                               " 50",     texto(a1), " 51", texto(a2)};
    poe(n, l);
    return 16;
}

} // namespace

std::string fTextoDxf(float v) { return texto(v); }
std::string fTextoDxf(double v) { return texto(v); }

int sDxfLinha(float x1, float y1, float x2, float y2, int n, const std::string& camada)
{
    return linha(x1, y1, x2, y2, n, camada);
}

int sDxfLinha(double x1, double y1, double x2, double y2, int n, const std::string& camada)
{
    return linha(x1, y1, x2, y2, n, camada);
}

int sDxfArco(float cx, float cy, float r, double a1, double a2, int n, const std::string& camada)
{
    return arco(cx, cy, r, a1, a2, n, camada);
}

int sDxfArco(double cx, double cy, double r, double a1, double a2, int n, const std::string& camada)
{
    return arco(cx, cy, r, a1, a2, n, camada);
}

void sDxfAbreSecao()
{
    const std::string l[4] = {"   0", "SECTION", "   2", "ENTITIES"};
    poe(1, l);
}

int sDxfFechaSecao(int n)
{
    const std::string l[4] = {"  0", "ENDSEC", "  0", "EOF"};
    poe(n, l);
    return n + 3;
}

bool fGravaDxf(const std::string& caminho, int ultima)
{
    // The 0 that DxfSurface::fecha returns for a drawing that did not fit is refused here, before
    // any file is touched.
    if (ultima < 1 || static_cast<std::size_t>(ultima) >= gLinhasDxf.size())
        return false;
    std::string t;
    for (int k = 1; k <= ultima; ++k) {
        t += gLinhasDxf[static_cast<std::size_t>(k)];
        t += "\r\n";
    }
    return platform::writeFileAtomically(caminho, t);
}

} // namespace zarv
