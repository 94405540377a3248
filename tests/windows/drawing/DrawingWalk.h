#pragma once
// The tooth drawing ("Des") as a user walks it from its first step to the
// drawing: a helical wheel of 24 teeth, mn 3, 20 degrees, the hob's own flank
// angle 22.5 degrees, a 15-degree helix, the thickness, tip, root and tip
// radius by their suggestions.
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QtTest>

#include <vector>

#include "windows/StepWalk.h"
#include "windows/WindowWalk.h"
#include "windows/pair/AngleDialog.h"
#include "windows/pair/AngleField.h"
#include "windows/workflow/InputDialog.h"

namespace zarv::test::des {

using ui::AngleDialog;
using ui::InputDialog;

using test::esvazia;

// OK of a dialog, clicked.
inline void ok(InputDialog* d)
{
    clica(d->okButton());
    esvazia();
}

// An angle step: decimal degrees, the digits typed into the masked field.
inline void angulo(const char* nome, const char* digitos)
{
    ativa(nome);
    auto* d = static_cast<AngleDialog*>(dialogo(nome));
    QVERIFY2(d, nome);
    clica(d->formatOption(0));
    digitaEm(d->angleField(), QString::fromUtf8(digitos));
    if (!QTest::currentTestFailed())
        ok(d);
}

// A step confirmed with its suggestion (the root diameter by the assistant's profile).
inline void sugestao(const char* nome)
{
    ativa(nome);
    InputDialog* d = dialogo(nome);
    QVERIFY2(d, nome);
    focaCampo(d->field(0), nome);
    clica(d->suggestionButton());
    if (d->frame("fraPerfil") && d->frame("fraPerfil")->isVisible()) {
        clica(d->option("optPerfil", 1));
        clica(d->button("cmdPerf"));
    }
    QVERIFY2(!d->fieldText(0).isEmpty(), nome);
    ok(d);
}

// A value typed into the first field, then OK.
inline void digitado(const char* nome, const char* texto)
{
    ativa(nome);
    InputDialog* d = dialogo(nome);
    QVERIFY2(d, nome);
    test::digita(d, 0, texto);
    if (!QTest::currentTestFailed())
        ok(d);
}

// The walk's steps, from the module's first step, frmZ, to the drawing: the
// angles in decimal degrees, the root diameter by the assistant's profile.
inline std::vector<passos::Passo> passos()
{
    auto angulo = [](const char* nome, const char* digitos) {
        return passos::Passo{nome, {digitos}, {}, nullptr, -1, nullptr, {nullptr, -1}, 0};
    };
    return {{"frmZ", {"24"}},
            {"frmmodnorm", {"3"}},
            angulo("frmAngPressao", "20"),
            angulo("frmAngFlancoCar", "225"),  // 22.5 degrees: the hob's own flank angle
            angulo("frmAngHelice", "15"),
            {"frmEspessura", {"*"}},
            {"frmDiamCab", {"*"}},
            {"frmDiamCab", {"*"}},
            {"frmDiamPe", {"*"}, {}, nullptr, -1, "cmdPerf", {"optPerfil", 1}},
            {"frmRCrista", {"*"}}};
}

// From the module's first step, frmZ, to the drawing.
inline void ateDesenho()
{
    passos::anda(passos(), [](const char*) {});
}

} // namespace zarv::test::des
