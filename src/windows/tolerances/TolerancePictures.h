#pragma once
// A picture of the images folder named as the tolerance windows name it
// ("\Pe1.ico", "\Ok.ico"): loaded into an image label; a picture that cannot
// be read leaves it blank. The name stays in the label's "picture" property.
#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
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

// The same picture on a graphical button or option: shown as its icon,
// filling the control less a small margin; the name stays in "picture".
inline void setTolerancePicture(QAbstractButton* botao, const std::string& nome)
{
    if (!botao) return;
    QIcon icone;
    if (!nome.empty()) {
        const std::string arquivo = nome.front() == '\\' ? nome.substr(1) : nome;
        icone = QIcon(QString::fromStdString(platform::joinPath(gPastas.gPastaImagens, arquivo)));
    }
    botao->setIcon(icone);
    const int lado = std::max(8, std::min(botao->width(), botao->height()) - 6);
    botao->setIconSize(QSize(lado, lado));
    botao->setProperty("picture", QString::fromStdString(nome));
}

} // namespace zarv::ui
