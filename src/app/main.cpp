// The Gorvane desktop program.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel placeholder("Gorvane");
    placeholder.show();
    return app.exec();
}
