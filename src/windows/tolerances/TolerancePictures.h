#pragma once
// A picture of the images folder named as the tolerance windows name it
// ("\Pe1.ico", "\Ok.ico"): loaded into an image label; a picture that cannot
// be read leaves it blank. The name stays in the label's "picture" property.
#include <QLabel>
#include <QPixmap>
#include <string>

#include "core/platform/Files.h"
#include "core/state/ProgramState.h"

namespace zarv::ui {

inline void setTolerancePicture(QLabel* imagem, const std::string& nome)
{
    if (!imagem) return;
    QPixmap pm;
    if (!nome.empty()) {
        const std::string arquivo = nome.front() == '\\' ? nome.substr(1) : nome;
        pm.load(QString::fromStdString(platform::joinPath(gPastas.gPastaImagens, arquivo)));
    }
    imagem->setPixmap(pm);
    imagem->setProperty("picture", QString::fromStdString(nome));
}

} // namespace zarv::ui
