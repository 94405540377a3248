// The geometric analysis walked over the real windows with real keys: the
// measurements of a known gear (or spur pair) typed into every dialog from
// the toolbar to the table of options, the 20-degree row chosen and the
// geometry sheet shown. Shared by the analysis walks.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <functional>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/math/Involute.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/pair/AngleDialog.h"
#include "windows/pair/AngleField.h"
#include "windows/workflow/InputDialog.h"
#include "windows/WindowWalk.h"

namespace zarv::test::agm {

inline constexpr double kPi = 3.141592654;

inline ui::Window* janela(const char* nome) { return ui::WindowRegistry::instance().find(nome); }

// An angle shown as degrees, minutes and seconds ("15°00'05\""), in seconds.
inline double fGMSParaSegundos(const QString& gms)
{
    const QStringList partes = gms.split(QRegularExpression("[^0-9.]+"), Qt::SkipEmptyParts);
    double s = 0;
    for (int i = 0; i < partes.size() && i < 3; ++i)
        s += partes[i].toDouble() * (i == 0 ? 3600 : i == 1 ? 60 : 1);
    return s;
}

// The window made the active one as a click on it makes it (test::ativa);
// false when it is not loaded or never becomes active.
inline bool ativa(const char* nome)
{
    ui::Window* w = janela(nome);
    if (!w)
        return false;
    test::ativaJanela(w);
    return !QTest::currentTestFailed();
}

// The text a user types for a value: "^" the upper limit shown, "=" the middle.
inline QString textoDe(ui::InputDialog* d, int campo, const QString& valor)
{
    if (valor == "^")
        return d->limitText(1);
    if (valor == "=")
        return QString::number((ui::InputDialog::num(d->limitText(0)) + ui::InputDialog::num(d->limitText(1))) / 2,
                               'f', 1);
    (void)campo;
    return valor;
}

// A value typed into a field given the focus by a click.
inline QString digita(ui::InputDialog* d, int campo, const QString& valor)
{
    test::focaCampo(d->field(campo), qPrintable(d->windowName()));
    const QString texto = textoDe(d, campo, valor);
    test::digitaEm(d->field(campo), texto);
    return texto;
}

struct Passo {
    const char* janela;
    QString valor0;
    QString valor1 = {};
};

inline double inv(double a) { return std::tan(a) - a; }

// A gear (or spur pair) of module 3 at 20 degrees, measured; a helical
// wheel has its helix measured on the reference circle.
struct Medidas {
    int z1, z2;
    double x1, x2, jt;
    double betaGraus = 0;
    int k = 3;
    double beta() const { return betaGraus * kPi / 180; }
    double alfaT() const { return std::atan(std::tan(20 * kPi / 180) / std::cos(beta())); }
    double d(int z) const { return 3.0 * z / std::cos(beta()); }
    double a() const
    {
        const double alfa = 20 * kPi / 180;
        const double w = zarv::fInvInversa(2 * std::tan(alfa) * (x1 + x2) / (z1 + z2) + inv(alfa));
        return 3.0 * (z1 + z2) / 2 * std::cos(alfa) / std::cos(w);
    }
    double sn(double x) const { return 3 * (kPi / 2 + 2 * x * std::tan(20 * kPi / 180)) - jt / 2; }
    double vao(int n) const
    {
        return std::cos(20 * kPi / 180) * 3 * (z1 * inv(alfaT()) + (n - 1) * kPi + sn(x1) / 3);
    }
    double da(int z, double x) const { return d(z) + 6 * (1 + x); }
};

inline QString f(double v, int casas = 4) { return QString::number(v, 'f', casas); }

// The value labels of the data box, "(hidden)" for a label the layout hides.
inline QStringList rotulosCaixa()
{
    QStringList l;
    ui::Window* caixa = janela("frmAGM");
    for (int i = 0; i <= 18; ++i) {
        QLabel* r = caixa->label("lblCxDados", i);
        l << (r->isVisibleTo(caixa) ? r->text() : QString("(hidden)"));
    }
    return l;
}

// The captions of the data box's step buttons, "(hidden)" for a hidden one.
inline QStringList botoesCaixa()
{
    QStringList l;
    ui::Window* caixa = janela("frmAGM");
    for (int i = 0; i <= 14; ++i) {
        QWidget* b = caixa->control("cmdAGMAltera", i);
        l << (b->isVisibleTo(caixa) ? caixa->button("cmdAGMAltera", i)->text() : QString("(hidden)"));
    }
    return l;
}

// The frame "Opção selecionada" of the data box.
inline QStringList rotulosOpcao()
{
    QStringList l;
    ui::Window* caixa = janela("frmAGM");
    for (int i = 0; i <= 6; ++i)
        l << caixa->label("lblOpcSelecionada", i)->text();
    return l;
}

inline QStringList textosFolha()
{
    QStringList l;
    ui::Window* w = janela("frmResultGeoAGM");
    for (int i = 0; i <= 34; ++i)
        if (QLabel* v = w->label("lblGeometria", i))
            l << v->text();
    return l;
}

// The dialogs answered as a user does. `olha` sees every window met (the
// walk checks their texts); `mensagens` must stay empty along the way.
class Caminhada {
public:
    Caminhada(ScriptedMessages& mensagens, std::function<void(const char*)> olha = {})
        : mensagens_(mensagens), olha_(std::move(olha))
    {
    }

    void semMensagens(const char* onde)
    {
        for (const auto& m : mensagens_.shown)
            QFAIL((std::string(onde) + ": " + m.text).c_str());
    }

    // The keyboard alone from here on: no window is made active or given
    // the focus by the test, every value is typed where the keyboard is and
    // every window confirmed with its keys.
    void porTeclado() { teclado_ = true; }

    void responde(const Passo& p)
    {
        if (teclado_) {
            respondePorTeclado(p);
            return;
        }
        QVERIFY2(ativa(p.janela), p.janela);
        auto* d = dynamic_cast<ui::InputDialog*>(janela(p.janela));
        QVERIFY2(d, p.janela);
        olha(p.janela);
        if (auto* a = dynamic_cast<ui::AngleDialog*>(d)) {
            test::digitaEm(a->angleField(), p.valor0);
        } else {
            digita(d, 0, p.valor0);
            if (!p.valor1.isEmpty())
                digita(d, 1, p.valor1);
        }
        if (QTest::currentTestFailed())
            return;
        test::clica(d->okButton());
        QVERIFY2(!janela(p.janela) || !janela(p.janela)->isVisible() || p.janela == std::string("frmZ"), p.janela);
        semMensagens(p.janela);
    }

    // The dialog shown opens with the keyboard in its first field: the values
    // typed there, Tab to the second, Enter.
    void respondePorTeclado(const Passo& p)
    {
        auto* d = dynamic_cast<ui::InputDialog*>(janela(p.janela));
        QVERIFY2(d && d->isVisible(), p.janela);
        olha(p.janela);
        // A window just shown has the keyboard once the window manager has
        // activated it: the user waits for that before typing.
        QVERIFY(test::esperaPor([&] { return test::janelasAssentadas() && test::temFoco(d->field(0)); },
                                QString::fromUtf8(p.janela), "the keyboard on its first field"));
        test::digitaNoFoco(textoDe(d, 0, p.valor0));
        if (!p.valor1.isEmpty()) {
            test::tecla(Qt::Key_Tab);
            test::confereFoco(d->field(1), p.janela);
            if (QTest::currentTestFailed())
                return;
            test::digitaNoFoco(textoDe(d, 1, p.valor1));
        }
        test::confirmaPeloTeclado(d);
        QVERIFY2(!janela(p.janela) || !janela(p.janela)->isVisible() || p.janela == std::string("frmZ"), p.janela);
        semMensagens(p.janela);
    }

    // From the configuration (already shown) to the table of options.
    void configuraEMede(const Medidas& m)
    {
        const bool par = m.z2 != 0;
        if (teclado_) {
            QVERIFY(janela("frmAGMFuncao") && janela("frmAGMFuncao")->isVisible());
            olha("frmAGMFuncao");
            QVERIFY(test::esperaPor([] { return test::janelasAssentadas() && janela("frmAGMFuncao")->isActiveWindow(); },
                                    "frmAGMFuncao", "the window active"));
            test::tecla(par ? Qt::Key_A : Qt::Key_U, Qt::AltModifier);
            QVERIFY(janela("frmAGMFuncao")->option("optAGMFuncao", par ? 1 : 0)->isChecked());
            test::tecla(Qt::Key_Return);
            QVERIFY(!janela("frmAGMFuncao") || !janela("frmAGMFuncao")->isVisible());
        } else {
            QVERIFY(ativa("frmAGMFuncao"));
            olha("frmAGMFuncao");
            test::clica(janela("frmAGMFuncao")->option("optAGMFuncao", par ? 1 : 0));
            test::clica(janela("frmAGMFuncao")->button("cmdAGMFuncao"));
        }
        QCOMPARE(test::textoVisto(janela("frmAGM")->label("lblCxDados", 0)), QString("Barra de Status"));
        std::vector<Passo> passos{{"frmAngHelice", QString::number(m.betaGraus)}};
        passos.push_back(par ? Passo{"frmZ", QString::number(m.z1), QString::number(m.z2)}
                             : Passo{"frmZ", QString::number(m.z1)});
        if (par)
            passos.push_back({"frmDistC", f(m.a())});
        if (m.betaGraus != 0)
            passos.push_back({"frmDiamHel", f(m.d(m.z1), 3)});
        if (par || m.betaGraus != 0)
            passos.push_back({"frmLargura", "30"});
        passos.push_back({"frmKdentes", QString::number(m.k)});
        passos.push_back({"frmWk", f(m.vao(m.k))});
        passos.push_back({"frmWkMenos1", f(m.vao(m.k - 1))});
        if (par)
            passos.push_back({"frmJogoMedido", f(m.jt, 3)});
        for (const Passo& p : passos) {
            responde(p);
            if (QTest::currentTestFailed())
                return;
        }
        // The suggested quality is selected: OK takes it.
        QVERIFY(teclado_ || ativa("frmQualidAGM"));
        olha("frmQualidAGM");
        // The grade selected on opening holds the focus; a click on OK takes it.
        ui::Window* q = janela("frmQualidAGM");
        QString selecionado;
        for (int i = 0; i < 10; ++i)
            if (q->button("cmdQualidade", i)->isChecked())
                selecionado = q->button("cmdQualidade", i)->text();
        QVERIFY(!selecionado.isEmpty());
        auto* grau = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(grau);
        QCOMPARE(grau->text(), selecionado);
        if (teclado_)
            test::tecla(Qt::Key_Return);
        else
            test::clica(q->button("cmdQualidadeOk"));
        QCOMPARE(test::textoVisto(janela("frmAGM")->label("lblCxDados", 11)), QString::number(selecionado.toInt()));
        for (const Passo& p : std::vector<Passo>{
                 {"frmPrecInstr", "0.01"},
                 {"frmDimCristas", f(m.da(m.z1, m.x1), 3), par ? f(m.da(m.z2, m.x2), 3) : QString()},
                 {"frmEspCab", "^", par ? "^" : ""},
                 {"frmDimRaizes", "=", par ? "=" : ""}}) {
            responde(p);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(janela("frmResultAGM"));
        olha("frmResultAGM");
    }

    // From the toolbar to the table of options, nothing open before.
    void anda(const Medidas& m)
    {
        app::tbrToolbarButtonClick(25);
        configuraEMede(m);
    }

    // Clicks the 20-degree row of the options grid (module 3, no error) and
    // OK; a helical row goes through the adjustment, its own angle taken.
    // With a key (Enter or Space) the keyboard alone: Tab to the grid, the
    // arrows to the row, the key chooses it and Alt+O is "&Ok".
    void escolhe20Graus(bool moveBarra = false, int tecla = 0)
    {
        QVERIFY(teclado_ || ativa("frmResultAGM"));
        auto* grade = janela("frmResultAGM")->ctl<QTableWidget>("fxgResultAGM");
        QVERIFY(grade);
        int linha = -1;
        for (int r = 0; r < grade->rowCount(); ++r)
            if (grade->item(r, 1)->text().startsWith("20"))
                linha = r;
        QVERIFY(linha >= 0);
        QCOMPARE(grade->item(linha, 2)->text(), QString("3.000"));
        QVERIFY(grade->item(linha, 8)->text().toDouble() < 0.05);  // spans typed to 0.1 µm
        QPushButton* ok = janela("frmResultAGM")->button("cmdResultAGMOk");
        if (tecla) {
            QVERIFY(test::tabAte(grade));
            for (int i = 0; i < 15 && grade->currentRow() != linha; ++i)
                test::tecla(grade->currentRow() < linha ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(grade->currentRow(), linha);
            QVERIFY(!ok->isEnabled());
            test::tecla(tecla);
            QVERIFY(grade->selectionModel()->isRowSelected(linha, {}));
        } else {
            test::clica(grade->viewport(), grade->visualItemRect(grade->item(linha, 3)).center());
        }
        semMensagens("row choice");
        if (gGeo.gAnguloHelice != 0) {
            // A helical row: the adjustment opens at the row's own angle; OK takes it.
            QVERIFY(!ok->isEnabled());
            QVERIFY(ativa("frmAHCorrige"));
            olha("frmAHCorrige");
            ui::Window* aj = janela("frmAHCorrige");
            const QString angulo = aj->label("lblAHCorrigido")->text();
            QCOMPARE(angulo, grade->item(linha, 7)->text());
            if (moveBarra) {
                // The keyboard alone: Tab reaches the bar, Up raises the
                // angle by a second of arc, End and Home take the thumb to
                // the bottom and the top of the bar (the lower and the upper
                // limit), and Esc is "&Cancelar".
                auto* barra = aj->ctl<QScrollBar>("brhAHCorrigido");
                for (int i = 0; i < 4 && QApplication::focusWidget() != barra; ++i)
                    test::tecla(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(barra));
                const double segundos = fGMSParaSegundos(angulo);
                test::tecla(Qt::Key_Up);
                QCOMPARE(fGMSParaSegundos(aj->label("lblAHCorrigido")->text()), segundos + 1);
                test::tecla(Qt::Key_End);
                QVERIFY(fGMSParaSegundos(aj->label("lblAHCorrigido")->text()) < segundos - 30);
                test::tecla(Qt::Key_Home);
                QVERIFY(fGMSParaSegundos(aj->label("lblAHCorrigido")->text()) > segundos + 30);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(barra));
                test::tecla(Qt::Key_Escape);
                QVERIFY(!aj->isVisible());
                test::clica(grade->viewport(), grade->visualItemRect(grade->item(linha, 3)).center());
                QVERIFY(ativa("frmAHCorrige"));
                QCOMPARE(aj->label("lblAHCorrigido")->text(), angulo);
            }
            test::clica(aj->button("cmdAHCorrigOk"));
        } else {
            QVERIFY(ok->isEnabled());
            if (tecla)
                test::tecla(Qt::Key_O, Qt::AltModifier);
            else
                test::clica(ok);
        }
        semMensagens("geometry");
        QVERIFY(janela("frmResultGeoAGM"));
        QVERIFY(janela("frmAGM")->control("fraComplemento")->isVisible());
        QCOMPARE(janela("frmAGM")->label("lblOpcSelecionada", 0)->text(), QString("3.000"));
    }

private:
    void olha(const char* nome)
    {
        if (olha_)
            olha_(nome);
    }

    ScriptedMessages& mensagens_;
    std::function<void(const char*)> olha_;
    bool teclado_ = false;
};

} // namespace zarv::test::agm
