#pragma once
#include <QWidget>
#include <memory>

// A window holding the information-area page's controls, named and filled
// with their items and form values.
std::unique_ptr<QWidget> MakeBlockPageWindow();
