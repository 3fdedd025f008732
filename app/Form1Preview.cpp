// The preview of the chosen built-in picture: the two-level bitmap the
// picture and cursor commands send.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "app/Form1.h"
#include "app/PreviewImage.h"
#include "data/BuiltInPictures.h"

namespace osd::app {

void TForm1::ComboImageSelectChange() { ShowPreview(); }

void TForm1::ShowPreview() {
  const QImage picture = data::BuiltInPicture(ComboImageSelect->currentIndex());
  if (picture.isNull()) return;
  previewBitmap_ = DrawPreview(picture);
  // The control keeps its frame and shows the bitmap stretched three times.
  ImageOsd->setPixmap(QPixmap::fromImage(previewBitmap_));
  EditImageWidth->setText(QString::number(previewBitmap_.width()));
  EditImageHeight->setText(QString::number(previewBitmap_.height()));
  ImageOsd->update();
}

}  // namespace osd::app
