// The start-up yardstick linked with Qt Core: what loading the libraries costs by itself.
#include <QString>

int main(int argc, char **)
{
    return int(QString::number(argc).size()) - 1;
}
