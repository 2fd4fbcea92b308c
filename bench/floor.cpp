// The floor of a polydemo run: the same menu loop with the same stream writes
// and reads, and for the answers 1 and 2 the demonstrations' lines as fixed
// text, one write per line or puts, so that it writes exactly the bytes that
// polydemo writes and computes nothing. The instructions of a polydemo run
// minus those of this one are polydemo's own work: its arithmetic and the
// formatting of its numbers.
#include <cstdio>
#include <iostream>

namespace {

void QuarticLines() {
    std::puts("9x^4 -y^4 +2y^2");
    std::fputs("X: : 10864\n", stdout);
    std::fputs("X: : 18817\n", stdout);
    std::puts("Loesung: 1\n");
    std::fputs("Errechnet: : 1\n", stdout);
    std::puts("\n");
    std::fputs("Links: : 125372284530501122\n", stdout);
    std::puts("\n");
    std::fputs("Rechts: : 125372284530501121\n", stdout);
}

void OcticLines() {
    std::puts("83521y^8 +578x^2y^4 -2x^4+2x^6-x^8");
    std::fputs("X: : 9478657\n", stdout);
    std::fputs("X: : 2298912\n", stdout);
    std::puts("Loesung: -179 689 877 047 297\n");
    std::fputs("Errechnet: : 179689877047297\n", stdout);
    std::puts("\n");
    std::fputs("Links (+): : 65159007934734221440265638295470621662663609975464140803\n", stdout);
    std::puts("\n");
    std::fputs("Rechts (-): : 65159007934734221440265638295470621662663430285587093506\n", stdout);
    std::fputs("\nStellenanzahl 56\n\n", stdout);
}

}  // namespace

int main() {
    char cWahl = 0;
    int wahl = -1;

    while (wahl != 9) {
        std::cout << std::endl << std::endl;
        std::cout << "Hauptmenue" << std::endl << std::endl;
        std::cout << "1: 9x^4 -y^4 +2y^2" << std::endl;
        std::cout << "2: 83521y^8 +578x^2y^4 -2x^4+2x^6-x^8" << std::endl;
        std::cout << "9: Ende" << std::endl;
        std::cout << "Eingabe: ";

        if (!(std::cin >> cWahl)) {
            return 0;
        }
        if (cWahl >= '0' && cWahl <= '9') {
            wahl = cWahl - '0';
            if (wahl == 1) {
                QuarticLines();
            } else if (wahl == 2) {
                OcticLines();
            }
        }
    }
    return 0;
}
