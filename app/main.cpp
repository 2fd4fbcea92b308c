#include <iostream>

int main() {
    std::cout << std::endl << std::endl << "Hauptmenue" << std::endl << std::endl;
    std::cout << "9: Ende" << std::endl << "Eingabe: ";
    char cWahl = 0;
    while (std::cin >> cWahl && cWahl != '9') {
    }
    return 0;
}
