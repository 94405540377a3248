// Fuzz target: the core's drawing routines with any geometry the input
// gives, non-finite and extreme values among them: the tool's reference
// profile and generation view, the reference circles, a generated tooth
// flank, the tooth, reference-profile and generation-line exports (DXF buffer
// and Vemor records), and the DXF surface itself. A crash, a sanitizer
// report or a routine that does not end (libFuzzer's -timeout) ends the run;
// so does a drawing call that reaches a surface with a value that is no
// number, an export that reports success with a buffer line or record that
// is empty or no number.
// The input is read as raw doubles (8 bytes each: any bit pattern, NaN and
// infinities included) and a few bytes of choices; what runs out reads 0.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/drawing/CadExport.h"
#include "core/drawing/DxfSurface.h"
#include "core/drawing/ReferenceCircles.h"
#include "core/drawing/ToolProfile.h"
#include "core/drawing/ToothDrawing.h"
#include "core/platform/DrawingSurface.h"
#include "core/state/ProgramState.h"

using namespace zarv;

namespace {

void falha(const char* what)
{
    std::fprintf(stderr, "fuzz_drawing: %s\n", what);
    std::abort();
}

class Entrada {
public:
    Entrada(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    double real()
    {
        double v = 0;
        if (i_ + sizeof v <= n_)
            std::memcpy(&v, d_ + i_, sizeof v);
        i_ += sizeof v;
        return v;
    }
    float simples() { return static_cast<float>(real()); }
    uint8_t byte() { return i_ < n_ ? d_[i_++] : (i_++, uint8_t{0}); }

private:
    const uint8_t* d_;
    size_t n_;
    size_t i_ = 0;
};

// What reaches a surface behind its own refusal must be a number.
class SuperficieConferida final : public DrawingSurface {
public:
    void setColor(uint32_t) override {}
    void setLineStyle(LineStyle) override {}
    void setLineWidth(int) override {}

protected:
    void doSetScale(double l, double t, double r, double b) override { confere({l, t, r, b}); }
    void doClear() override {}
    void doLine(double x1, double y1, double x2, double y2) override { confere({x1, y1, x2, y2}); }
    void doCircle(double cx, double cy, double r) override { confere({cx, cy, r}); }
    void doArc(double cx, double cy, double r, double a1, double a2) override { confere({cx, cy, r, a1, a2}); }
    void doText(double x, double y, const std::string&) override { confere({x, y}); }

private:
    static void confere(std::initializer_list<double> v)
    {
        for (double x : v)
            if (!std::isfinite(x))
                falha("a value that is no number reached the surface");
    }
};

bool numero(const std::string& t)
{
    return !t.empty() && t.find("nan") == std::string::npos && t.find("inf") == std::string::npos &&
           t.find("NaN") == std::string::npos && t.find("Inf") == std::string::npos;
}

// An export that reports its last line wrote every line up to it.
void confereDxf(int ultima)
{
    for (int k = 1; k <= ultima; ++k)
        if (k >= static_cast<int>(gLinhasDxf.size()) || !numero(gLinhasDxf[static_cast<size_t>(k)]))
            falha("a DXF export reported success with an empty line or one that is no number");
}

void confereVemor(const RegistrosVemor& r)
{
    for (size_t k = 1; k < r.size(); ++k)
        if (r[k].find("nan") != std::string::npos || r[k].find("inf") != std::string::npos)
            falha("a Vemor record holds a value that is no number");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Entrada e(data, size);
    resetProgramState();
    auto& g = gGeo;
    auto& f = gPerfilRef;
    auto& d = gDadosDes;
    const char* modulos[] = {"cgc", "ccc", "jdr", "agm", "Des", "Inv"};
    gModulo = modulos[e.byte() % 6];
    g.gDiamCabeca1 = e.simples();
    g.gDiamPe1 = e.simples();
    g.gDiamRef1 = e.simples();
    g.gEspessura1 = e.simples();
    f.gRaioCrista1 = e.simples();
    g.gNumDentesVirtual1 = e.simples();
    g.gDiamUtilCab1 = e.simples();
    g.gDiamUtilPe1 = e.simples();
    g.gAngCabeca1 = e.simples();
    f.gRaioCristaFerr1 = e.simples();
    f.gAnguloFerr1 = e.simples();
    f.gAuxKa1 = e.simples();
    g.gModuloNormal = e.simples();
    g.gAnguloPressao = e.simples();
    g.gNumDentes1 = static_cast<int16_t>(e.byte() | (e.byte() << 8));
    d.gNumLaminas = e.byte();
    f.gEntradasFerramenta = e.byte();
    d.gNivelZoom = e.simples();
    d.gPanEsquerda = e.simples();
    d.gBotaoDnaFerr = d.gBotaoDnfFerr = -1;

    // The tool: its reference profile and its generation view.
    SuperficieConferida s;
    gEstado.gPedidoDesenho = 0;
    ArgumentosPerfilRef a = fArgumentosPerfilRef(true);
    sPerfilReferencia(a, false);
    sDesenhaPerfilRef(s);
    gEstado.gPedidoDesenho = -1;
    sPerfilReferencia(a, false);
    sDesenhaGeracao(s, a, true);

    // The reference circles of the drawing window.
    g.gRaioBase1 = e.simples();
    g.gDiamRef2 = e.simples();
    g.gDistCentros = e.simples();
    for (Circulo c : {Circulo::Db, Circulo::Dnf, Circulo::Dna, Circulo::De, Circulo::Du, Circulo::Dv, Circulo::Dw})
        sDesenhaCirculo(s, c);

    // One generated flank.
    MembroDesenho m;
    m.z = e.real();
    m.r = e.real();
    m.hc = e.real();
    m.rho = e.real();
    m.xe = e.real();
    m.s = e.real();
    m.ra = e.real();
    m.rf = e.real();
    m.dNa = e.real();
    m.normal = e.byte() & 1;
    const FlancoGerado fl = fFlanco(m, e.real(), (e.byte() & 1) ? 1.0 : -1.0, kPassosEvolvente);
    for (const Polilinha& p : fl.linhas)
        for (size_t k = 1; k < p.size(); ++k)
            s.line(p[k - 1].x, p[k - 1].y, p[k].x, p[k].y);

    // The exports: the tooth from its exchange file's 208 numbers, the tool's
    // reference profile and the generation lines from its 105.
    PosicaoMalha pm;
    pm.roda = static_cast<int16_t>(1 + (e.byte() & 1));
    pm.rotacionar = e.byte() & 1;
    pm.transladar = e.byte() & 1;
    std::vector<float> dente(208), ferramenta(105);
    for (float& v : dente)
        v = e.simples();
    for (float& v : ferramenta)
        v = e.simples();
    confereDxf(fMontaDxfDente(dente, pm));
    confereVemor(fRegistrosVemorDente(dente, pm, e.simples()));
    confereDxf(fMontaDxfPerfilReferencia(ferramenta));
    confereVemor(fRegistrosVemorPerfilReferencia(ferramenta));
    const float zv = e.simples(), passo = e.simples();
    confereDxf(fMontaDxfGeracao(ferramenta, zv, passo, pm));
    confereVemor(fRegistrosVemorGeracao(ferramenta, zv, passo, pm));

    // The DXF surface itself.
    DxfSurface dxf("Fuzz");
    dxf.line(e.real(), e.real(), e.real(), e.real());
    dxf.arc(e.real(), e.real(), e.real(), e.real(), e.real());
    dxf.circle(e.real(), e.real(), e.real());
    confereDxf(dxf.fecha());
    return 0;
}
