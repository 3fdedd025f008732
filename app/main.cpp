#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Lumetra(m)字符叠加芯片管理软件"));
  window.show();
  return app.exec();
}
