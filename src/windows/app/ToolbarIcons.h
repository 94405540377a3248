#pragma once
// The pictures of the toolbar's image list, drawn by the program itself.
#include <QIcon>

namespace zarv::ui {

// The picture of image-list entry n (1..30); an empty icon for others.
QIcon toolbarPicture(int n);

} // namespace zarv::ui
