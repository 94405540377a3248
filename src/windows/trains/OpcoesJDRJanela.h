#pragma once
// What the option tables of the gear trains share: the picture of a row (its
// name as the core gives it, "\ok.ico"), the flank-line, function-group and
// test-group options with the protuberance box, and their frames shown or
// hidden together.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QString>

#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/trains/SetupJDR.h"
#include "windows/framework/Window.h"

namespace zarv::ui {

// The path of a picture of the images folder named with a leading separator.
inline QString caminhoFiguraJDR(const char* nome)
{
    return QString::fromStdString(platform::joinPath(gPastas.gPastaImagens, nome + 1));
}

// Checks the options and the protuberance box of o.
inline void marcaOpcoesJDR(Window& w, const trains::OpcoesJDR& o)
{
    w.option("optmodifhelice", o.linhaFlanco)->setChecked(true);
    w.option("optgrf", o.grupoFuncao)->setChecked(true);
    w.option("optgre", o.grupoEnsaio)->setChecked(true);
    w.check("chkProtuber")->setChecked(o.protuberancia == 1);
}

// The options as checked (the first of a group when none is).
inline trains::OpcoesJDR opcoesJDRMarcadas(const Window& w)
{
    trains::OpcoesJDR o;
    o.linhaFlanco = w.selected("optmodifhelice", 4, 0);
    o.grupoFuncao = w.selected("optgrf", 4, 0);
    o.grupoEnsaio = w.selected("optgre", 3, 0);
    o.protuberancia = w.check("chkProtuber")->isChecked() ? 1 : 0;
    return o;
}

// Shows or hides the option frames and the protuberance box.
inline void mostraOpcoesJDR(Window& w, bool v)
{
    for (const char* f : {"fraModifLinhaFlanco", "fraGrupoFuncion", "fraGrupoEnsaio"})
        w.frame(f)->setVisible(v);
    w.check("chkProtuber")->setVisible(v);
}

} // namespace zarv::ui
