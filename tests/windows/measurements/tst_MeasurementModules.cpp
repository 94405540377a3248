// The tooth-thickness, span and over-ball modules over the real toolbar,
// routers, data boxes and dialogs: every option walked from its menu through
// each step, with the values typed as a user types them (within the limits
// each dialog shows), to the OK that shows the common result window; then
// each result row is checked against the gear formulas worked out here (not
// through the program's measurement functions) from the values typed; then
// Save and Open give back every data-box text and every result row.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>
#include <cmath>
#include <filesystem>
#include <map>

#include "core/app/Dispatcher.h"
#include "core/platform/Messages.h"
#include "core/platform/ProjectFileHook.h"
#include "core/measurements/MeasurementBoxes.h"
#include "core/math/Measurements.h"
#include "core/platform/WindowService.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFilesHook.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "support/Recording.h"
#include "windows/ClippedTexts.h"
#include "windows/ResultGeralTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/pair/AngleDialog.h"
#include "windows/pair/AngleField.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/QtWindowService.h"
#include "windows/workflow/QtNavigationHost.h"
#include "windows/MeasurementWalk.h"
#include "windows/WindowWalk.h"

using namespace zarv;
using namespace zarv::ui;

namespace {


constexpr double kPiRef = 3.14159265358979;
constexpr double kGrau = kPiRef / 180;

// A window made active as a click on it makes it, through the window
// manager, failing the test by name when it never becomes so.


// ---- reference values --------------------------------------------------------
// The measurement over balls of a helical wheel, from the textbook: the ball
// centre lies on the circle whose pressure angle aK has
//   inv aK = st/d + inv at + DM/(db cos bb) - pi/z   (external, st the tooth)
//   inv aK = et/d + inv at - DM/(db cos bb)          (internal, et the space)
// M = db/cos aK * c +- DM, c = cos(90°/z) for an odd z; a ball touches the
// flank where the roll length is db/2 (tan aK -+ DM cos bb/db).

struct Roda {
    double z, mn, an, b;
    bool externo;
    double at() const { return std::atan(std::tan(an) / std::cos(b)); }
    double d() const { return std::fabs(z) * mn / std::cos(b); }
    double db() const { return d() * std::cos(at()); }
    double cbb() const { return std::cos(std::atan(std::tan(b) * std::cos(at()))); }
    double c() const { return std::fmod(std::fabs(z), 2) != 0 ? std::cos(kPiRef / (2 * std::fabs(z))) : 1; }
};

double inv(double a) { return std::tan(a) - a; }

double invInversa(double v)
{
    double a = std::cbrt(3 * v);
    for (int i = 0; i < 60; ++i)
        a -= (inv(a) - v) / (std::tan(a) * std::tan(a));
    return a;
}

double alfaEsfera(const Roda& r, double sn, double DM)
{
    const double st = sn / std::cos(r.b), q = DM / (r.db() * r.cbb());
    return invInversa(r.externo ? st / r.d() + inv(r.at()) + q - kPiRef / std::fabs(r.z)
                                : st / r.d() + inv(r.at()) - q);
}

double dimM(const Roda& r, double sn, double DM)
{
    const double dK = r.db() / std::cos(alfaEsfera(r, sn, DM)) * r.c();
    return r.externo ? dK + DM : dK - DM;
}

double snDeM(const Roda& r, double M, double DM)
{
    const double dK = (r.externo ? M - DM : M + DM) / r.c();
    const double v = inv(std::acos(r.db() / dK)) - inv(r.at()), q = DM / (r.db() * r.cbb());
    return (r.externo ? v - q + kPiRef / std::fabs(r.z) : v + q) * r.d() * std::cos(r.b);
}

double diamTangencia(const Roda& r, double sn, double DM)
{
    const double e = DM * r.cbb() / r.db();
    const double t = std::tan(alfaEsfera(r, sn, DM)) + (r.externo ? -e : e);
    return r.db() * std::sqrt(1 + t * t);
}

// (pi/2 +- 2 x tan an) mn: the theoretical tooth (external) or space (internal).
double espessuraTeorica(const Roda& r, double x)
{
    return (kPiRef / 2 + (r.externo ? 2 : -2) * x * std::tan(r.an)) * r.mn;
}

// The span over k teeth of a tooth sn, and back: the base tangent length
// (k - 1) base pitches plus the base thickness, in the normal section.
double spanW(const Roda& r, double sn, int k)
{
    return std::cos(r.an) * (r.mn * ((k - 1) * kPiRef + std::fabs(r.z) * inv(r.at())) + sn);
}
double snDeW(const Roda& r, double W, int k)
{
    return W / std::cos(r.an) - r.mn * ((k - 1) * kPiRef + std::fabs(r.z) * inv(r.at()));
}
// Where the anvils touch: W cos(beta b) / 2 off the line of tangency of the base circle.
double diamTangenciaW(const Roda& r, double W) { return std::hypot(r.db(), W * r.cbb()); }

// The rows of frmResultGeral against their expected values: a number within
// half the last digit shown (and the float arithmetic), or an exact text;
// every other row shows no value.
void confereLinhas(const std::map<int, double>& valores, const std::map<int, QString>& textos = {})
{
    Window* w = test::janela("frmResultGeral");
    QVERIFY(w);
    for (int i = 0; i < 10; ++i) {
        const QString v = w->label("lblResultValor", i)->text();
        if (auto t = textos.find(i); t != textos.end()) {
            QCOMPARE(v, t->second);
        } else if (auto e = valores.find(i); e != valores.end()) {
            QVERIFY2(!v.isEmpty(), qPrintable(QString("row %1 empty").arg(i)));
            QVERIFY2(std::fabs(v.toDouble() - e->second) <= 5.2e-4,
                     qPrintable(QString("row %1: %2, expected %3").arg(i).arg(v).arg(e->second, 0, 'f', 5)));
        } else {
            QVERIFY2(v.isEmpty(), qPrintable(QString("row %1 not expected: %2").arg(i).arg(v)));
        }
    }
}

// The caption of the result window as each message comes up over it; the
// message then goes on to the service that was in force.
class CaptionSobMensagem : public platform::MessageService {
public:
    std::vector<QString> captions;
    std::shared_ptr<platform::MessageService> anterior;  // set as this one is installed
    platform::Answer show(const std::string& text, const std::string& title, platform::Icon icon,
                          platform::Buttons buttons) override
    {
        Window* w = test::janela("frmResultGeral");
        captions.push_back(w ? w->windowTitle() : QString("(no result window)"));
        return anterior->show(text, title, icon, buttons);
    }
    void beep() override { anterior->beep(); }
};

QStringList rotulos(const char* caixa, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << test::textoVisto(test::janela(caixa)->label("lblCxDados", i));
    return l;
}

using namespace test::medidas;

} // namespace

class MeasurementModulesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;
    std::vector<std::pair<std::string, QStringList>> digitados_;  // each step of a walk: dialog, texts typed

    static void limpa() { test::RealWindows::unloadWindows(); }

    // The module's button, the menu with an option (and toothing), OK.
    void inicia(const Modulo& m, int opcao, bool interno = false)
    {
        app::tbrToolbarButtonClick(m.botao);
        test::medidas::escolheNoMenu(m, opcao, interno);
        QCOMPARE(rotulos(m.caixa, 1).at(0), QString("Barra de Status"));
    }

    // Walks the steps; every dialog takes its value without a message.
    void anda(const std::vector<test::Passo>& passos)
    {
        for (const test::Passo& p : passos) {
            digitados_.emplace_back(p.janela, test::responde(p));
            QVERIFY2(!digitados_.back().second.isEmpty(), p.janela);  // the dialog was there to answer
            for (const auto& msg : env_->messages->shown)
                QFAIL((std::string(p.janela) + ": " + msg.text).c_str());
        }
    }

    // The number typed into field `campo` of the `vez`-th step shown by `nome`.
    double digitado(const char* nome, int campo = 0, int vez = 0) const
    {
        for (const auto& [janela, textos] : digitados_)
            if (janela == nome && vez-- == 0)
                return textos.value(campo).toDouble();
        qWarning("%s was not answered", nome);
        return std::nan("");
    }

    // Save, then Open in a fresh program: the data box and the result window
    // (when the walk reached it) come back text for text.
    void salvaEReabre(const Modulo& m, const char* chave, int rotulosComparados)
    {
        const QStringList antes = rotulos(m.caixa, rotulosComparados);
        const QStringList resultado = test::textosResultado();
        const std::string path =
            (std::filesystem::path(env_->root) / (std::string("medida.") + m.ext)).string();
        QVERIFY(project::saveProjectFile(path, chave).status == project::SaveStatus::Ok);
        limpa();
        resetProgramState();
        workflow::mainFrame().reset();
        env_->files->answers = {path};
        env_->messages->shown.clear();
        app::tbrToolbarButtonClick(3);  // "Abre"
        for (const auto& msg : env_->messages->shown)
            QFAIL(msg.text.c_str());
        QCOMPARE(gModulo, std::string(chave));
        QVERIFY(test::janela("frmResultGeral"));
        QCOMPARE(rotulos(m.caixa, rotulosComparados), antes);
        if (!resultado.isEmpty()) {
            test::ativa("frmResultGeral");
            QCOMPARE(test::textosResultado(), resultado);
            QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        }
        for (int i = 0; i <= (m.rotulos == 8 ? 7 : 8); ++i)
            QVERIFY(test::janela(m.caixa)->button(m.caixa == std::string("frmEspes")   ? "cmdEspesAltera"
                                            : m.caixa == std::string("frmW") ? "cmdWAltera"
                                                                              : "cmdMAltera",
                                            i)
                        ->isEnabled());
    }

private slots:
    void init()
    {
        digitados_.clear();
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
    }
    void cleanup() { env_.reset(); }

    // Every thickness option from the menu to the result window; then the file.
    void thicknessOptions_data()
    {
        QTest::addColumn<int>("opcao");
        QTest::newRow("0 theoretical") << 0;
        QTest::newRow("1 from W") << 1;
        QTest::newRow("2 from M over balls") << 2;
        QTest::newRow("3 Sny on a diameter") << 3;
        QTest::newRow("4 chordal") << 4;
        QTest::newRow("5 from M between balls") << 5;
    }
    void thicknessOptions()
    {
        QFETCH(int, opcao);
        inicia(kEspes, opcao);
        QCOMPARE(int(gOpcoes.gOpcaoEspes), opcao);
        QCOMPARE(gDadosProjeto[87], std::to_string(opcao));
        const Roda r{opcao == 5 ? -61.0 : 25.0, 2, 20 * kGrau, 15 * kGrau, opcao != 5};
        // The thickness (space width) whose measurement is typed in options 2 and 5.
        const double snMedido = opcao == 5 ? 2.9 : 3.3;
        const std::string mTexto = QString::number(dimM(r, snMedido, 3.5), 'f', 5).toStdString();
        const std::string dTexto = QString::number(r.d(), 'f', 4).toStdString();
        std::vector<test::Passo> passos;
        if (opcao == 0)
            passos = {kMn, kAlfa, {"frmX", "0"}, kAfast, {"frmTolerEsps", "0.04"}};  // the worked values
        else
            passos = {opcao == 5 ? kZInterno : kZ, kMn, kBeta15, kAlfa, kX};
        switch (opcao) {
        case 2:
        case 5: passos.insert(passos.end(), {{"frmEsferas", "3.5"}, {"frmMd", mTexto.c_str()}}); break;
        case 3: passos.insert(passos.end(), {{"frmEspessura", "3.3"}, {"frmDiametro", dTexto.c_str()}}); break;
        case 4: passos.insert(passos.end(), {{"frmEspessura", "3.3"}, {"frmDiamCab", "="}}); break;
        case 1: passos.insert(passos.end(), {kK, {"frmWk", "="}}); break;
        default: break;
        }
        anda(passos);
        QVERIFY(test::janela("frmResultGeral"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        const QStringList l = rotulos("frmEspes", 8);
        const int ultimaLinha = opcao == 0 ? 5 : 7;
        for (int i = 0; i <= ultimaLinha; ++i)
            QVERIFY2(!l.at(i).isEmpty(), qPrintable(QString::number(i)));
        switch (opcao) {
        case 0:
            // x = 0, mn = 2, an = 20°, Asne = 0.05, Tsn = 0.04.
            confereLinhas({}, {{0, "3.142"}, {1, "3.052"}, {2, "3.092"}});
            QCOMPARE(gDadosTol.gClasseTolerancia1, uint8_t(0));  // typed, no series chosen
            QCOMPARE(gDadosProjeto[169], std::string("3.092"));
            QCOMPARE(gDadosProjeto[171], std::string("3.052"));
            break;
        case 2:
        case 5:
            // The thickness whose M was typed comes back (1 µm); the measured M stays.
            confereLinhas({}, {{0, QString::number(snMedido, 'f', 3)}});
            QCOMPARE(gGeo.gMMedido, static_cast<float>(std::stod(mTexto)));
            QCOMPARE(gDadosProjeto[111], dialogs::slotText(static_cast<float>(std::stod(mTexto))));
            QCOMPARE(l.at(7), InputDialog::fmt(static_cast<float>(std::stod(mTexto)), "##0.000"));
            break;
        case 1: {
            // The thickness whose span over k teeth was typed; the span and k stay.
            const int k = int(digitado("frmKdentes"));
            const double W = digitado("frmWk");
            confereLinhas({{0, snDeW(r, W, k)}});
            QCOMPARE(l.at(6), QString::number(k));
            QCOMPARE(l.at(7), InputDialog::fmt(static_cast<float>(W), "##0.000"));
            QCOMPARE(gDadosProjeto[102], std::to_string(k));
            QCOMPARE(gDadosProjeto[200], dialogs::slotText(static_cast<float>(W)));
            break;
        }
        case 3: {
            // On the reference diameter the thickness is the one entered.
            confereLinhas({}, {{0, "3.300"}});
            QCOMPARE(test::janela("frmResultGeral")->label("lblResultPrinc", 0)->text(),
                     "Nominal sobre o diâmetro " + InputDialog::fmt(std::stod(dTexto), "#####0.000"));
            break;
        }
        case 4: {
            // The chord of the arc sn on the virtual circle, and its height
            // from the tip: (da - d)/2 plus the arc's rise over the chord.
            const double zn = r.z / (std::pow(r.cbb(), 2) * std::cos(r.b)), rv = zn * r.mn / 2;
            const double sc = 2 * rv * std::sin(3.3 / (2 * rv));
            const double hc = (digitado("frmDiamCab") - r.d()) / 2 + rv - std::sqrt(rv * rv - sc * sc / 4);
            confereLinhas({{0, sc}, {4, hc}});
            break;
        }
        default: break;
        }
        if (opcao == 5) {
            QCOMPARE(gOpcoes.gExt, std::string("Int"));
            QCOMPARE(gGeo.gNumDentes1, -61.0f);
        }
        salvaEReabre(kEspes, "Espes", 8);
    }

    // Every span option through its k (and q) step to the result window:
    // the spans of the two limit teeth over k teeth and where they touch.
    void spanOptions_data()
    {
        QTest::addColumn<int>("opcao");
        QTest::newRow("0 theoretical") << 0;
        QTest::newRow("1 from the thickness") << 1;
        QTest::newRow("2 from Wq") << 2;
        QTest::newRow("3 from M") << 3;
    }
    void spanOptions()
    {
        QFETCH(int, opcao);
        inicia(kW, opcao);
        QCOMPARE(gOpcoes.gExt, std::string("Ext"));
        std::vector<test::Passo> passos{kZ, kMn, kBeta0, kAlfa, kX};
        switch (opcao) {
        case 0: passos.insert(passos.end(), {kAfast, kTol, kK}); break;
        case 1: passos.insert(passos.end(), {kMaxMin, kK}); break;
        case 2: passos.insert(passos.end(), {kQ, kWMaxMin, kK}); break;
        default: passos.insert(passos.end(), {kEsferas, kMMaxMin, kK}); break;
        }
        anda(passos);
        QVERIFY(test::janela("frmResultGeral"));
        QVERIFY(!test::janela("frmKdentes"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        const Roda r{25, 2, 20 * kGrau, 0, true};
        const int k = int(digitado("frmKdentes", 0, opcao == 2 ? 1 : 0));
        QCOMPARE(int(gGeo.gKMedido), k);
        QCOMPARE(gDadosProjeto[102], std::to_string(k));
        double sni = 0, sns = 0;
        switch (opcao) {
        case 0: {
            const double snT = espessuraTeorica(r, 0.2), asne = 0.05, tsn = digitado("frmTolerEsps");
            sni = snT - asne - tsn;
            sns = snT - asne;
            const double wi = spanW(r, sni, k);
            // A spur wheel needs no face width to take the span (b = 0).
            confereLinhas({{0, spanW(r, snT, k)}, {1, wi}, {2, spanW(r, sns, k)}, {4, diamTangenciaW(r, wi)}, {5, 0}});
            break;
        }
        case 1:
            sni = digitado("frmEspesMaxMin", 0);
            sns = digitado("frmEspesMaxMin", 1);
            break;
        case 2: {
            const int q = int(digitado("frmKdentes", 0, 0));
            QCOMPARE(int(gGeo.gKDimW), q);
            QCOMPARE(gDadosProjeto[144], std::to_string(q));
            QCOMPARE(rotulos("frmW", 7).at(6), QString::number(q));
            sni = snDeW(r, digitado("frmWMaxMin", 0), q);
            sns = snDeW(r, digitado("frmWMaxMin", 1), q);
            break;
        }
        default:
            sni = snDeM(r, digitado("frmMMaxMin", 0), digitado("frmEsferas"));
            sns = snDeM(r, digitado("frmMMaxMin", 1), digitado("frmEsferas"));
            break;
        }
        if (opcao != 0) {
            const double wi = spanW(r, sni, k), ws = spanW(r, sns, k);
            confereLinhas({{0, wi}, {1, ws}, {4, diamTangenciaW(r, wi)}, {5, diamTangenciaW(r, ws)}, {6, 0}});
        }
        // k in the row of its option: 8 after the thickness steps, 9 after the measured limits.
        QCOMPARE(rotulos("frmW", 10).at(opcao < 2 ? 8 : 9), QString::number(k));
        salvaEReabre(kW, "DimW", 10);
    }

    void overBallOptions_data()
    {
        QTest::addColumn<int>("opcao");
        QTest::addColumn<bool>("interno");
        QTest::newRow("0 external") << 0 << false;
        QTest::newRow("0 internal") << 0 << true;
        QTest::newRow("1 external thickness") << 1 << false;
        QTest::newRow("1 internal space") << 1 << true;
        QTest::newRow("2 from Wq") << 2 << false;
        QTest::newRow("3 from Mq") << 3 << false;
        QTest::newRow("3 internal from Mq") << 3 << true;
        QTest::newRow("4 rack") << 4 << false;
    }
    void overBallOptions()
    {
        QFETCH(int, opcao);
        QFETCH(bool, interno);
        inicia(kM, opcao, interno);
        QCOMPARE(gOpcoes.gExt, std::string(interno ? "Int" : "Ext"));
        QCOMPARE(gDadosProjeto[123], gOpcoes.gExt);
        std::vector<test::Passo> passos;
        if (opcao == 4) {
            QCOMPARE(gGeo.gNumDentes1, 2000.0f);
            passos = {kMn, kAlfa, kEspessura, kEsferas, {"frmDiamEixo", "12"}};
        } else {
            passos = {interno ? kZInterno : kZ, kMn, kBeta15, kAlfa, kX};
            switch (opcao) {
            case 0: passos.insert(passos.end(), {kAfast, kTol, kBola}); break;
            case 1: passos.insert(passos.end(), {kMaxMin, kBola}); break;
            case 2: passos.insert(passos.end(), {kQ, kWMaxMin, kBola}); break;
            case 3: passos.insert(passos.end(), {kBola2, kMMaxMin, kBola}); break;
            default: break;
            }
        }
        for (const test::Passo& p : passos) {
            if (opcao == 3 && p.janela == std::string("frmMMaxMin")) {
                // The second ball came first: DM2 in slot 84, DM1 cleared.
                QVERIFY(gGeo.gDiamEsfera2 > 0);
                QCOMPARE(gGeo.gDiamEsfera, 0.0f);
                QCOMPARE(gDadosProjeto[84], dialogs::slotText(gGeo.gDiamEsfera2));
            }
            anda({p});
        }
        QVERIFY(test::janela("frmResultGeral"));
        QVERIFY(workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        if (opcao == 1 && interno)
            QCOMPARE(test::janela("frmM")->button("cmdMAltera", 6)->text(), QString::fromUtf8("Dimensão circ normal do vão"));
        if (opcao == 4) {
            // One pin in a tooth space of the rack: its centre lies
            // (DM/2)/sin an above the flanks' meeting point, which is the half
            // space width / tan an below the reference line.
            const double an = 20 * kGrau, DM = digitado("frmEsferas"), sn = digitado("frmEspessura");
            const double md = DM / 2 / std::sin(an) - (2 * kPiRef - sn) / 2 / std::tan(an) + DM / 2 + 12;
            confereLinhas({{0, md}, {4, md - DM / 2 * (std::sin(an) + 1)}});
        } else {
            const Roda r{interno ? -61.0 : 25.0, 2, 20 * kGrau, 15 * kGrau, !interno};
            const double DM = digitado("frmEsferas", 0, opcao == 3 ? 1 : 0);
            double sni = 0, sns = 0;
            std::map<int, double> linhas;
            if (opcao == 0) {
                // The allowance takes the tooth down, or the space up; the tolerance goes on.
                const double snT = espessuraTeorica(r, 0.2), asne = 0.05, tsn = digitado("frmTolerEsps");
                sni = interno ? snT + asne : snT - asne - tsn;
                sns = interno ? snT + asne + tsn : snT - asne;
                linhas = {{0, dimM(r, snT, DM)}, {4, diamTangencia(r, snT, DM)}};
            } else if (opcao == 1) {
                sni = digitado("frmEspesMaxMin", 0);
                sns = digitado("frmEspesMaxMin", 1);
            } else if (opcao == 2) {
                // The spans measured over q teeth give the limit teeth.
                const int q = int(digitado("frmKdentes"));
                QCOMPARE(int(gGeo.gKDimW), q);
                QCOMPARE(int(gGeo.gKMedido), 0);
                QCOMPARE(test::textoVisto(test::janela("frmM")->label("lblCxDados", 6)), QString::number(q));
                sni = snDeW(r, digitado("frmWMaxMin", 0), q);
                sns = snDeW(r, digitado("frmWMaxMin", 1), q);
            } else {
                const double DM2 = digitado("frmEsferas", 0, 0);
                sni = snDeM(r, digitado("frmMMaxMin", 0), DM2);
                sns = snDeM(r, digitado("frmMMaxMin", 1), DM2);
            }
            const int o = opcao == 0 ? 1 : 0;
            linhas.insert({{o, dimM(r, sni, DM)}, {o + 1, dimM(r, sns, DM)}, {4 + o, diamTangencia(r, sni, DM)},
                           {5 + o, diamTangencia(r, sns, DM)}});
            confereLinhas(linhas);
        }
        // The measured inputs stay as typed.
        if (opcao == 1) {
            QCOMPARE(gGeo.gEspessuraMin1, static_cast<float>(digitado("frmEspesMaxMin", 0)));
            QCOMPARE(gGeo.gEspessura1, static_cast<float>(digitado("frmEspesMaxMin", 1)));
        }
        if (opcao == 3) {
            QCOMPARE(gGeo.gMMax, static_cast<float>(digitado("frmMMaxMin", 0)));  // lower, slot 113
            QCOMPARE(gGeo.gMMin, static_cast<float>(digitado("frmMMaxMin", 1)));  // upper, slot 112
            QCOMPARE(gDadosProjeto[113], dialogs::slotText(gGeo.gMMax));
            QCOMPARE(gDadosProjeto[112], dialogs::slotText(gGeo.gMMin));
            QCOMPARE(gGeo.gDiamEsfera2, static_cast<float>(digitado("frmEsferas", 0, 0)));
        }
        salvaEReabre(kM, "DimM", 10);
        if (opcao == 4)
            QCOMPARE(gGeo.gNumDentes1, 2000.0f);
        if (opcao == 3) {
            QCOMPARE(gGeo.gMMax, static_cast<float>(digitado("frmMMaxMin", 0)));
            QCOMPARE(gGeo.gMMin, static_cast<float>(digitado("frmMMaxMin", 1)));
        }
    }


    // Balls whose centres would lie inside the base circle (any diameter
    // the ball dialog takes may be one): the result window says there is no
    // real value, with its own caption behind the message, shows no row, and
    // leaves Save and Print disabled.
    void overBallWithoutARealDimension_data()
    {
        QTest::addColumn<int>("opcao");
        QTest::addColumn<bool>("interno");
        QTest::addColumn<QString>("bola");
        QTest::addColumn<QString>("caption");
        QTest::newRow("0 external, ball too small")
            << 0 << false << "1" << QString::fromUtf8(" Resultados - Dimensão M sobre esferas ");
        QTest::newRow("1 internal, ball too large")
            << 1 << true << "=" << QString::fromUtf8(" Resultados - Dimensão M entre esferas ");
    }
    void overBallWithoutARealDimension()
    {
        QFETCH(int, opcao);
        QFETCH(bool, interno);
        QFETCH(QString, bola);
        QFETCH(QString, caption);
        inicia(kM, opcao, interno);
        std::vector<test::Passo> passos{interno ? kZInterno : kZ, kMn, kBeta15, kAlfa, kX};
        passos.push_back(opcao == 0 ? kAfast : kMaxMin);
        if (opcao == 0)
            passos.push_back(kTol);
        anda(passos);
        const float sn = gGeo.gEspessura1, snMin = gGeo.gEspessuraMin1;
        const QByteArray b = bola.toUtf8();
        auto sob = std::make_shared<CaptionSobMensagem>();
        sob->anterior = platform::installMessages(sob);
        test::responde({"frmEsferas", b.constData()});
        platform::installMessages(sob->anterior);
        QCOMPARE(env_->messages->shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(env_->messages->shown[0].text),
                 QString::fromUtf8("Não é possível calcular com estes dados.\rVerifique todos os dados introduzidos."));
        QCOMPARE(sob->captions, std::vector<QString>{caption});
        QVERIFY(test::janela("frmResultGeral"));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(test::janela("frmResultGeral")->label("lblResultValor", i)->text(), QString());
        QVERIFY(!workflow::mainFrame().menuEnabled("mdiArqSalvar"));
        QVERIFY(!workflow::mainFrame().menuEnabled("mdiArqImprimir"));
        QCOMPARE(gGeo.gEspessura1, sn);  // nothing of the data changed
        QCOMPARE(gGeo.gEspessuraMin1, snMin);
    }

    // Option 3 gone back from the data box to the measured dimension, the
    // DM1 box shown last: the box shows the limits over the balls DM2 the
    // walk forward showed, and a dimension typed within them computes.
    void overBallGoneBackToTheMeasuredDimension()
    {
        inicia(kM, 3, false);
        anda({kZ, kMn, kBeta15, kAlfa, kX, kBola2});
        const auto limites = [] {
            test::ativa("frmMMaxMin");
            const auto* d = test::janela("frmMMaxMin");
            return d->label("lblLimite", 0)->text() + " .. " + d->label("lblLimite", 1)->text();
        };
        const QString adiante = limites();
        anda({kMMaxMin, kBola});
        QVERIFY(test::janela("frmResultGeral"));
        test::janela("frmM")->button("cmdMAltera", 7)->click();  // "Dimensão M (sobre esferas)"
        QCOMPARE(limites(), adiante);
        anda({kMMaxMin, kBola});
        QVERIFY(test::janela("frmResultGeral"));
        QVERIFY(!test::janela("frmResultGeral")->label("lblResultValor", 0)->text().isEmpty());
    }

    // The menus' keys, "&Voltar", and a step reopened from the data box.
    void menuKeysAndRedoingAStep()
    {
        app::tbrToolbarButtonClick(kEspes.botao);
        test::ativa("frmEspFuncao");
        test::janela("frmEspFuncao")->option("optEspesOpcoes", 3)->click();
        QCOMPARE(test::janela("frmEspes")->button("cmdEspesAltera", 6)->text(), QString("Espessura circular normal em d"));
        QCOMPARE(test::janela("frmEspes")->button("cmdEspesAltera", 7)->text(), QString("Diâmetro para calcular a espes."));
        QTest::keyClick(test::janela("frmEspFuncao"), Qt::Key_Escape);  // "&Voltar"
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::janela("frmEspFuncao"));
        QVERIFY(!test::janela("frmEspes"));
        QCOMPARE(gEstado.gCalculoAberto, int16_t(0));
        app::tbrToolbarButtonClick(kEspes.botao);  // no question: nothing is open
        QVERIFY(env_->messages->shown.empty());
        test::ativa("frmEspFuncao");
        test::janela("frmEspFuncao")->option("optEspesOpcoes", 1)->click();
        QTest::keyClick(test::janela("frmEspFuncao"), Qt::Key_Return);  // "&OK"
        for (const test::Passo& p : {kZ, kMn, kBeta15, kAlfa, kX})
            test::responde(p);
        workflow::sHabilitaSalvar();
        const QStringList antes = rotulos("frmEspes", 8);
        test::janela("frmEspes")->button("cmdEspesAltera", 4)->click();  // the pressure angle
        test::ativa("frmAngPressao");
        for (int i = 0; i < 8; ++i)
            QCOMPARE(test::janela("frmEspes")->button("cmdEspesAltera", i)->isEnabled(), i < 4);
        const QStringList depois = rotulos("frmEspes", 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(depois.at(i), i < 4 ? antes.at(i) : QString());
        QVERIFY(!workflow::mainFrame().menuEnabled("mdiArqSalvar"));
    }

    // The span menu lays the box out at OK only; the over-ball toothing
    // renames the rows of the selected option at once.
    void menuLayouts()
    {
        app::tbrToolbarButtonClick(kW.botao);
        test::ativa("frmWFuncao");
        QCOMPARE(test::janela("frmW")->button("cmdWAltera", 8)->text(), QString("Número k consecut de dentes"));
        test::janela("frmWFuncao")->option("optWOpcoes", 2)->click();
        QCOMPARE(test::janela("frmW")->button("cmdWAltera", 6)->text(), QString("Afastamento Anse"));
        test::janela("frmWFuncao")->button("cmdWFuncao")->click();
        QCOMPARE(test::janela("frmW")->button("cmdWAltera", 6)->text(), QString("Número q consecut de dentes"));
        test::janela("frmW")->button("cmdWAltera", 0)->click();  // the menu again
        test::ativa("frmWFuncao");
        QVERIFY(test::janela("frmWFuncao")->option("optWOpcoes", 2)->isChecked());
        test::janela("frmWFuncao")->option("optWOpcoes", 3)->click();
        QCOMPARE(test::janela("frmW")->button("cmdWAltera", 6)->text(), QString("Número q consecut de dentes"));
        test::janela("frmWFuncao")->button("cmdWFuncao")->click();
        QCOMPARE(test::janela("frmW")->button("cmdWAltera", 6)->text(), QString("Diâmetro das esferas"));
        QCOMPARE(test::janela("frmW")->button("cmdWAltera", 7)->text(), QString("Dimensão M (sobre esferas)"));
        limpa();
        gEstado.gCalculoAberto = 0;

        app::tbrToolbarButtonClick(kM.botao);
        test::ativa("frmMFuncao");
        Window* m = test::janela("frmMFuncao");
        m->option("optMOpcoes", 2)->click();
        m->option("optMTipo", 1)->click();
        QCOMPARE(test::janela("frmM")->button("cmdMAltera", 6)->text(), QString("Número q consecut de vãos"));
        QCOMPARE(test::janela("frmM")->button("cmdMAltera", 7)->text(), QString("Dimensão W sobre q vão"));
        m->option("optMTipo", 0)->click();
        QCOMPARE(test::janela("frmM")->button("cmdMAltera", 7)->text(), QString("Dimensão W sobre q dentes"));
        m->option("optMOpcoes", 4)->click();
        QVERIFY(!m->frame("fraExtInt")->isEnabled());
        QVERIFY(test::janela("frmM")->button("cmdMAltera", 1)->isHidden());
    }

    // "Prévio" in three presses: the lower value, the upper value, OK.
    void limitThicknessPreviousInThreePresses()
    {
        app::tbrToolbarButtonClick(kW.botao);
        test::ativa("frmWFuncao");
        test::janela("frmWFuncao")->option("optWOpcoes", 1)->click();
        test::janela("frmWFuncao")->button("cmdWFuncao")->click();
        for (const test::Passo& p : {kZ, kMn, kBeta0, kAlfa, kX})
            test::responde(p);
        test::ativa("frmEspesMaxMin");
        gDadosProjeto[171] = "3.3";
        gDadosProjeto[169] = "3.4";
        limpa();  // the step again, with the previous values in the slots
        workflow::sNavegaW(8);
        test::ativa("frmEspesMaxMin");
        auto* d = static_cast<InputDialog*>(test::janela("frmEspesMaxMin"));
        QVERIFY(d->button("cmdEspMaxMinPadrao")->isHidden());
        QCOMPARE(d->previousText(), QString("3.300"));
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(d->fieldText(0), QString("3.300"));
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(d->fieldText(1), QString("3.400"));
        QCOMPARE(d->limitText(0), QString("3.300"));
        QTest::keyClick(d, Qt::Key_F9);
        QCOMPARE(gGeo.gEspessuraMin1, 3.3f);
        QCOMPARE(gGeo.gEspessura1, 3.4f);
        QCOMPARE(int(gDadosTol.gTolEspessura[0]), 100);
        QCOMPARE(rotulos("frmW", 8).at(7), QString("3.400"));
        QVERIFY(env_->messages->shown.empty());
    }

    // A shift the shift box takes that leaves no tooth (100 teeth take x
    // down to -3): at x = -3 and 20
    // degrees the thickest tooth is (2 x -3 x 0.36397 + pi / 2) 2 = -1.226
    // mm. The limit thicknesses' box shows 0.001 .. -1.226 and refuses any
    // value with the crossed-limits message naming the shift to change
    // (it showed -1.3 .. -1.226 and took a tooth of negative thickness).
    void limitThicknessOfNoToothNamesTheShift()
    {
        app::tbrToolbarButtonClick(kW.botao);
        test::ativa("frmWFuncao");
        test::janela("frmWFuncao")->option("optWOpcoes", 1)->click();
        test::janela("frmWFuncao")->button("cmdWFuncao")->click();
        for (const test::Passo& p : {test::Passo{"frmZ", "100"}, kMn, kBeta0, kAlfa, test::Passo{"frmX", "-3"}})
            test::responde(p);
        for (const auto& msg : env_->messages->shown)
            QFAIL(msg.text.c_str());
        test::ativa("frmEspesMaxMin");
        auto* d = static_cast<InputDialog*>(test::janela("frmEspesMaxMin"));
        test::focaCampo(d->field(0), "frmEspesMaxMin");
        QCOMPARE(d->limitText(0), QString("0.001"));
        QCOMPARE(d->limitText(1), QString("-1.226"));
        test::digitaEm(d->field(0), "1");
        QTest::keyClick(d->field(0), Qt::Key_Tab);
        QCOMPARE(env_->messages->shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(env_->messages->shown[0].text),
                 QString::fromStdString(dialogs::mensagemLimitesCruzados(dialogs::kAlterarEspMaxMin)));
        QCOMPARE(d->fieldText(0), QString());
        QCOMPARE(gGeo.gEspessuraMin1, 0.0f);  // nothing stored
    }

    // The span calculator beside the thickness step of "Sny on a diameter":
    // its result goes into the box's field, which the box's OK then stores.
    void spanCalculatorFillsTheThicknessBox()
    {
        inicia(kEspes, 3);
        for (const test::Passo& p : {kZ, kMn, kBeta0, kAlfa, kX})
            test::responde(p);
        test::ativa("frmEspessura");
        auto* caixa = static_cast<InputDialog*>(test::janela("frmEspessura"));
        caixa->button("cmdfWk")->click();
        test::ativa("frmSnWk");
        Window* c = test::janela("frmSnWk");
        c->button("cmdCalcula")->click();  // k empty: refused, k focused
        QCOMPARE(QString::fromStdString(env_->messages->shown.back().text),
                 QString("Introduza um valor para o Número k de dentes"));
        QTest::keyClicks(c->textBox("txtk"), "3");
        gGeo.gAnguloPressaoT = gGeo.gAnguloPressao;
        QTest::keyClicks(c->textBox("txtWk"), QString::number(fDimW(3.3, 25, 3), 'f', 5));
        c->button("cmdCalcula")->click();
        QCOMPARE(c->label("lblSn")->text(), QString("3.300"));
        c->button("cmdSnfWkOk")->click();
        QCOMPARE(caixa->fieldText(0), QString("3.300"));
        caixa->okButton()->click();
        QCOMPARE(test::textoVisto(test::janela("frmEspes")->label("lblCxDados", 6)), QString("3.300"));
        QCOMPARE(gGeo.gEspessura1, 3.3f);
    }

    // Esc closes each calculator as "&Cancelar": nothing is written, the
    // box's field gets the focus (where a calculator stands:
    // tst_ScreenCentred).
    void calculatorsEscCancels()
    {
        test::aparenciaPadrao();  // the shipped layout of the dialogs
        inicia(kEspes, 3);
        for (const test::Passo& p : {kZ, kMn, kBeta0, kAlfa, kX})
            test::responde(p);
        test::ativa("frmEspessura");
        auto* caixa = static_cast<InputDialog*>(test::janela("frmEspessura"));
        for (const char* botao : {"cmdfWk", "cmdfMd"}) {
            const QString nome = QString(botao) == "cmdfWk" ? "frmSnWk" : "frmSnMd";
            caixa->button(botao)->click();
            test::ativa(nome.toUtf8().constData());
            Window* c = test::janela(nome.toUtf8().constData());
            QVERIFY(c && c->isVisible());
            QLineEdit* primeiro = c->findChildren<QLineEdit*>().front();
            primeiro->setFocus();
            QTest::keyClicks(primeiro, "3");
            QTest::keyClick(primeiro, Qt::Key_Escape);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(!test::janela(nome.toUtf8().constData()), qPrintable(nome + " closed by Esc"));
            QVERIFY(caixa->fieldText(0).isEmpty());
            // the box's window is activated again by the window manager
            QTRY_COMPARE(QApplication::focusWidget(), caixa->field(0));
        }
        QVERIFY(env_->messages->shown.empty());
    }

    // The thickness calculators write into the field focused last of the
    // wheel whose step is open: wheel 2 on the second step of "Jogo".
    void calculatorsWriteIntoTheOpenWheel()
    {
        gModulo = "Jogo";
        GeometriaPar& g = gGeo;
        g.gNumDentes1 = 20;
        g.gNumDentes2 = 41;
        g.gModuloNormal = 2;
        g.gAnguloPressao = static_cast<float>(20 * 3.141592654 / 180);
        g.gEspessura1 = 3.0f;
        g.gEspessuraMin1 = 2.9f;
        gEstado.gRodaMaxMin = 2;
        WindowRegistry::instance().show("frmEspesMaxMin");
        test::ativa("frmEspesMaxMin");
        auto* d = static_cast<InputDialog*>(test::janela("frmEspesMaxMin"));
        test::focaCampo(d->field(1), "the minimum thickness field");
        d->button("cmdfMd")->click();
        test::ativa("frmSnMd");
        Window* c = test::janela("frmSnMd");
        // "&Ok" before "C&alcular": the information, nothing written.
        c->button("cmdSnfMdOk")->click();
        QCOMPARE(QString::fromStdString(env_->messages->shown.back().text), QString::fromUtf8(dialogs::kMsgSemSn));
        QVERIFY(test::janela("frmSnMd"));
        // Md not above dM: refused with a message.
        QTest::keyClicks(c->textBox("txtdM"), "3.5");
        QTest::keyClicks(c->textBox("txtMd"), "3");
        c->button("cmdCalcula")->click();
        QVERIFY(c->label("lblSn")->text().isEmpty());
        c->textBox("txtMd")->clear();
        // M of wheel 2 (41 teeth, odd) for sn = 3.1.
        g.gAnguloPressaoT = g.gAnguloPressao;
        const double m = fDimM(0, 3.1, 41, 82, 3.5, "Ext");
        QTest::keyClicks(c->textBox("txtMd"), QString::number(m, 'f', 4));
        c->button("cmdCalcula")->click();
        QCOMPARE(c->label("lblSn")->text(), QString("3.100"));
        c->button("cmdSnfMdOk")->click();
        QCOMPARE(d->fieldText(1), QString("3.100"));
        QCOMPARE(g.gEspessura2, 3.1f);
        QCOMPARE(g.gEspessura1, 3.0f);  // wheel 1 untouched
        QCOMPARE(g.gEspessuraMin1, 2.9f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!test::janela("frmSnMd"));
    }

    // The measured dimension over balls is never below 1 mm: a text that
    // reads as 0 (a first "0", "." or "-") empties the field as it is typed,
    // and a real dimension typed after it stands as typed.
    void measuredDimensionEmptiesAZeroAsTyped()
    {
        inicia(kEspes, 2);
        anda({kZ, kMn, kBeta15, kAlfa, kX, kBola});
        test::ativa("frmMd");
        auto* d = static_cast<InputDialog*>(test::janela("frmMd"));
        QTRY_COMPARE(QApplication::focusWidget(), d->field(0));
        for (const char* tecla : {"0", ".", "-"}) {
            QTest::keyClicks(QApplication::focusWidget(), tecla);
            QVERIFY2(d->fieldText(0).isEmpty(), tecla);
        }
        QTest::keyClicks(QApplication::focusWidget(), "0");
        QTest::keyClicks(QApplication::focusWidget(), "52.5");
        QCOMPARE(d->fieldText(0), QString("52.5"));
        QVERIFY(env_->messages->shown.empty());
        limpa();
        gEstado.gCalculoAberto = 0;
    }

    // Values below 1 mm are typed key by key; a zero is refused at the check.
    void smallValuesTypedKeyByKey()
    {
        gModulo = "DimW";
        GeometriaPar& g = gGeo;
        g.gNumDentes1 = 12;
        g.gModuloNormal = 0.1f;
        g.gAnguloPressao = static_cast<float>(20 * 3.141592654 / 180);
        g.gKDimW = 2;
        g.gDeslocLimite = -0.3f;
        WindowRegistry::instance().show("frmWMaxMin");
        test::ativa("frmWMaxMin");
        auto* d = static_cast<InputDialog*>(test::janela("frmWMaxMin"));
        QCOMPARE(d->label("FatXMin", 0)->text(), QString("-.300"));  // the x the limits were computed with
        d->field(0)->setFocus();
        QVERIFY(InputDialog::num(d->limitText(1)) < 1);
        QTest::keyClicks(d->field(0), "0.");
        QCOMPARE(d->fieldText(0), QString("0."));
        d->field(1)->setFocus();  // leaving a zero: refused
        QCOMPARE(QString::fromStdString(env_->messages->shown.back().text),
                 QString::fromUtf8(dialogs::kMsgForaLimitesX));
        QVERIFY(d->fieldText(0).isEmpty());
        const QString meio = QString::number((InputDialog::num(d->limitText(0)) + InputDialog::num(d->limitText(1))) / 2, 'f', 3);
        QTest::keyClicks(d->field(0), meio);
        QCOMPARE(d->fieldText(0), meio);
    }

    // With the program's font, the menus, the dialogs of the walks, the
    // calculators and the result window show every text and caption whole.
    void nothingClippedAtTheDefaultSize()
    {
        test::FonteDoPrograma fonte;
        QStringList cortados;
        auto olha = [&cortados](const char* nome) {
            QVERIFY2(test::janela(nome), nome);
            cortados << test::textosCortados(nome) << test::botoesCortados(nome);
        };
        struct Caminho { const Modulo* m; int opcao; std::vector<test::Passo> passos; std::vector<const char*> vistas; };
        const std::vector<Caminho> caminhos{
            {&kW, 0, {kZ, kMn, kBeta0, kAlfa, kX, kAfast}, {"frmTolerEsps"}},
            {&kW, 1, {kZ, kMn, kBeta0, kAlfa, kX}, {"frmEspesMaxMin"}},
            {&kW, 3, {kZ, kMn, kBeta0, kAlfa, kX, kEsferas}, {"frmMMaxMin"}},
            {&kEspes, 2, {kZ, kMn, kBeta15, kAlfa, kX}, {"frmEsferas"}},
            {&kEspes, 2, {kZ, kMn, kBeta15, kAlfa, kX, {"frmEsferas", "3.5"}}, {"frmMd"}},
            {&kM, 0, {kZ, kMn, kBeta15, kAlfa, kX, kAfast, kTol, kBola}, {"frmResultGeral"}},
        };
        for (const Caminho& c : caminhos) {
            app::tbrToolbarButtonClick(c.m->botao);
            olha(c.m->menu);
            test::janela(c.m->menu)->option(c.m->opcoes, c.opcao)->click();
            test::janela(c.m->menu)->button(c.m->ok)->click();
            anda(c.passos);
            for (const char* v : c.vistas)
                olha(v);
            if (c.vistas.front() == std::string("frmEspesMaxMin")) {
                test::janela("frmEspesMaxMin")->button("cmdfWk")->click();
                olha("frmSnWk");
                test::janela("frmEspesMaxMin")->button("cmdfMd")->click();
                olha("frmSnMd");
            }
            limpa();
            gEstado.gCalculoAberto = 0;
        }
        gModulo = "DimW";
        gGeo.gKDimW = 2;
        WindowRegistry::instance().show("frmWMaxMin");
        olha("frmWMaxMin");
        QCOMPARE(cortados, QStringList());
    }
};

ZARV_WINDOW_TEST(MeasurementModules, MeasurementModulesTest);

#include "tst_MeasurementModules.moc"
