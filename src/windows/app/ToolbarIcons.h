#pragma once
// The pictures of the toolbar's image list, drawn by the program itself.
#include <QIcon>

namespace zarv::ui {

// The picture of image-list entry n (1..30); an empty icon for others.
QIcon toolbarPicture(int n);

// The program's own picture (window icon, splash and about logo): a gear
// drawn afresh for each size, so it stays sharp at any of them.
QIcon programIcon();
QPixmap programLogo(int size);

} // namespace zarv::ui
