#pragma once
#include <QImage>
#include <QWidget>

#include "app/PageContext.h"
#include "overlay/AnimationCommand.h"
#include "overlay/PictureCommands.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace osd::app {

// Page "图象&&光标叠加": the built-in pictures with their preview, the
// cursor, circles, and the animation frames.
class ImagePage : public QWidget {
  Q_OBJECT

 public:
  explicit ImagePage(PageContext& context);

  // Draws the chosen built-in picture into the preview; start-up runs it
  // once the working folder has taken the preview file.
  void ShowPreview();
  // The handler ten lists share, on this page and others: redraws the
  // preview.
  void ComboImageSelectChange();
  // The two-level bitmap the picture and cursor commands send; null until
  // the preview is first drawn.
  const QImage& PreviewBitmap() const { return previewBitmap_; }

 private:
  void Build();
  QWidget* BuildPictureGroup();
  QWidget* BuildCircleGroup();
  QWidget* BuildAnimationGroup();

  overlay::PictureFields PictureFields() const;
  overlay::AnimationFields AnimationFields() const;
  QTreeWidgetItem* SelectedFrameRow() const;
  // The frames' colours are colour captions: shown again in the language
  // now shown, each the same colour.
  void ShowFrameColours();

  void BtnImageCmdClick();
  void BtnCursorCmdClick();
  void BtnCircleCmdClick();
  void ListAviImageSelectItem();
  void ComboFrameColorChange();
  void BtnAviCmdClick();

  PageContext& context_;
  QImage previewBitmap_;
  QStringList frameColours_;  // the colour captions the frame list shows

  QComboBox* ComboImageSelect = nullptr;
  QComboBox* ComboImageColor = nullptr;
  QLineEdit* EditImageLeft = nullptr;
  QLineEdit* EditImageTop = nullptr;
  QLineEdit* EditImageWidth = nullptr;
  QLineEdit* EditImageHeight = nullptr;
  QCheckBox* CheckImageSize = nullptr;
  QCheckBox* CheckCursorEnable = nullptr;
  QCheckBox* CheckCursorImage = nullptr;
  QPushButton* BtnImageCmd = nullptr;
  QPushButton* BtnCursorCmd = nullptr;
  QFrame* PanelOsd = nullptr;
  QLabel* ImageOsd = nullptr;
  QLineEdit* EditCircleLeft = nullptr;
  QLineEdit* EditCircleTop = nullptr;
  QComboBox* ComboCircleRadius = nullptr;
  QComboBox* ComboCircleMode = nullptr;
  QComboBox* ComboCircleWidth = nullptr;
  QComboBox* ComboCircleColor = nullptr;
  QPushButton* BtnCircleCmd = nullptr;
  QTreeWidget* ListAviImage = nullptr;
  QComboBox* ComboFrameColor = nullptr;
  QLineEdit* EditAviWidth = nullptr;
  QLineEdit* EditAviHeight = nullptr;
  QLineEdit* EditAviLeft = nullptr;
  QLineEdit* EditAviTop = nullptr;
  QComboBox* ComboAviSpeed = nullptr;
  QComboBox* ComboAviFrame = nullptr;
  QCheckBox* CheckAviSize = nullptr;
  QCheckBox* CheckAviEnable = nullptr;
  QCheckBox* CheckAviCtrl = nullptr;
  QPushButton* BtnAviCmd = nullptr;
};

}  // namespace osd::app
