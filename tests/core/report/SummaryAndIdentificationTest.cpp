// The first sheets as they print in the proportional face of the reports:
// the sheet numbers of the summary stand in one column, and what the user
// typed into the identification boxes (40 characters at most) stays inside
// the sheet's frame. The printer measures with the advance widths of Arial
// (thousandths of an em), since the recording printer's fixed advance hides
// both faults.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "core/report/PrintCursor.h"
#include "core/report/RelatorioInv.h"
#include "core/report/RelatorioJDR.h"
#include "core/report/RelatorioSimples.h"
#include "core/report/ReportFrame.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::report;

namespace {

// Arial's advance widths of the characters of the sheets' texts.
double larguraSummaryAndIdentification(char32_t c)
{
    static const std::map<char32_t, int> k{
        {U'a', 556}, {U'b', 556}, {U'c', 500}, {U'd', 556}, {U'e', 556}, {U'f', 278}, {U'g', 556}, {U'h', 556},
        {U'i', 222}, {U'j', 222}, {U'k', 500}, {U'l', 222}, {U'm', 833}, {U'n', 556}, {U'o', 556}, {U'p', 556},
        {U'q', 556}, {U'r', 333}, {U's', 500}, {U't', 278}, {U'u', 556}, {U'v', 500}, {U'w', 722}, {U'x', 500},
        {U'y', 500}, {U'z', 500}, {U'A', 667}, {U'B', 667}, {U'C', 722}, {U'D', 722}, {U'E', 667}, {U'F', 611},
        {U'G', 778}, {U'H', 722}, {U'I', 278}, {U'J', 500}, {U'K', 667}, {U'L', 556}, {U'M', 833}, {U'N', 722},
        {U'O', 778}, {U'P', 667}, {U'Q', 778}, {U'R', 722}, {U'S', 667}, {U'T', 611}, {U'U', 722}, {U'V', 667},
        {U'W', 944}, {U'X', 667}, {U'Y', 667}, {U'Z', 611}, {U' ', 278}, {U'.', 278}, {U',', 278}, {U':', 278},
        {U'-', 333}, {U'(', 333}, {U')', 333}, {U'/', 278}, {U'+', 584}, {U'º', 365}, {U'á', 556}, {U'â', 556},
        {U'ã', 556}, {U'ç', 500}, {U'é', 556}, {U'ê', 556}, {U'í', 278}, {U'ó', 556}, {U'õ', 556}, {U'ú', 556},
        {U'Â', 667}, {U'É', 667},
    };
    if (c >= U'0' && c <= U'9')
        return 556;
    auto it = k.find(c);
    return it == k.end() ? 556 : it->second;
}

// Code points of a UTF-8 text.
std::u32string pontos(const std::string& s)
{
    std::u32string r;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t v = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < s.size(); ++k)
            v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        r += v;
        i += n;
    }
    return r;
}

// The recording printer measuring in Arial; it keeps the right end of every text.
class ImpressoraArial : public test::RecordingPrinter {
public:
    struct Texto {
        double x, y, direita;
        std::string texto;
    };
    std::vector<Texto> textos;

    void setFont(const FontSpec& f) override
    {
        test::RecordingPrinter::setFont(f);
        pontos_ = f.size;
    }
    double textWidth(const std::string& s) override
    {
        double milesimos = 0;
        for (char32_t c : pontos(s))
            milesimos += larguraSummaryAndIdentification(c);
        return milesimos / 1000 * pontos_ * 25.4 / 72;
    }
    void doText(double x, double y, const std::string& s) override
    {
        test::RecordingPrinter::doText(x, y, s);
        textos.push_back({x, y, x + textWidth(s), s});
    }

private:
    double pontos_ = 10;
};

// The x of the sheet number printed on the line of each summary title.
std::set<long> colunasDasFolhas(const ImpressoraArial& pr, const std::vector<std::string>& titulos)
{
    std::set<long> xs;
    for (const std::string& t : titulos)
        for (size_t i = 0; i + 1 < pr.textos.size(); ++i)
            if (pr.textos[i].texto == t && pr.textos[i + 1].y == pr.textos[i].y)
                xs.insert(std::lround(pr.textos[i + 1].x * 10));
    return xs;
}

} // namespace

TEST(FirstSheets, SummarySheetNumbersInOneColumn)
{
    struct Caso {
        const char* modulo;
        void (*folha)(Relatorio&);
        std::vector<std::string> titulos;
    };
    const Caso casos[] = {
        {"Inv", sImprimeInvFolha1,
         {"Características geométricas", "Diâmetros notáveis", "Características da ferramenta", "Involutometria",
          "Desenho do dente"}},
        {"tol", sImprimeTolFolha1, {"Características geométricas", "Desvios máximos", "Padrões para evolvente"}},
        {"Ajuste", sImprimeAjusteFolha1,
         {"Características geométricas", "Temperaturas", "Materias", "Características de ajuste"}},
        {"Jogo", sImprimeJogoFolha1, {"Características geométricas", "Temperaturas", "Materias", "Jogo entre flancos"}},
    };
    for (const Caso& c : casos) {
        test::TestEnvironment env;
        gModulo = c.modulo;
        ImpressoraArial pr;
        PrintCursor p(pr);
        Relatorio r{p};
        c.folha(r);
        const std::set<long> xs = colunasDasFolhas(pr, c.titulos);
        EXPECT_EQ(xs.size(), 1u) << c.modulo << ": the sheet numbers stand in " << xs.size() << " columns";
    }
}

TEST(FirstSheets, LongIdentificationStaysInsideTheFrame)
{
    const std::string longa = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";  // 40 of the widest letter
    const std::string frase = "Redutor da linha de laminação a quente 2";  // 40 characters of text
    for (const char* modulo : {"Inv", "tol", "Ajuste"}) {
        test::TestEnvironment env;
        gModulo = modulo;
        ImpressoraArial pr;
        PrintCursor p(pr);
        Relatorio r{p};
        r.id = {longa, frase, longa, frase, "Empresa", ""};
        sImprimeCabecalho(r);
        sImprimeIdentificacao(r);
        int vistos = 0;
        double yAnterior = 0;
        for (const auto& t : pr.textos) {
            if (t.texto != longa && t.texto != frase)
                continue;
            ++vistos;
            EXPECT_LE(t.direita, 180.0 + 1e-9) << modulo << ": \"" << t.texto << "\" runs to " << t.direita << " mm";
            EXPECT_GT(t.y, yAnterior) << "each identification on its own line";
            yAnterior = t.y;
        }
        EXPECT_EQ(vistos, 4) << modulo;
        EXPECT_DOUBLE_EQ(p.font().size, 10) << "the lines after the identification keep their size";
    }
}
