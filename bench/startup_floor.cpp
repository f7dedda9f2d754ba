// The floor of start-up: a bare Qt main window showing the first 2,400 bytes of a UTF-8 text in
// one label, timed by startup_time.py like the program itself. Whatever the program's start
// takes beyond this program's is its own.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QFile file(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
  if (!file.open(QIODevice::ReadOnly)) return 1;
  QByteArray text = file.read(2400);
  text.truncate(text.lastIndexOf('\n') + 1);
  QMainWindow window;
  auto* label = new QLabel(QString::fromUtf8(text));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  window.setCentralWidget(label);
  window.resize(581, 455);
  window.show();
  return QApplication::exec();
}
