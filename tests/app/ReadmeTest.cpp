// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// The screens that README.md shows are what the program writes: each block
// after a line "<!-- screen of the answers A B ... -->" must stand, byte for
// byte, in the screen of a session that gives those answers, where the
// terminal's echo puts each answer and its line end after its prompt.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Program.h"
#include "Runs.h"

namespace {

struct Screen {
    std::vector<std::string> answers;
    std::string text;
};

std::vector<Screen> ScreensOf(const std::string& path) {
    std::ifstream in(path);
    const std::string marker = "<!-- screen of the answers ";
    std::vector<Screen> screens;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(marker, 0) != 0) {
            continue;
        }
        Screen screen;
        std::istringstream words(line.substr(marker.size()));
        for (std::string word; words >> word && word != "-->";) {
            screen.answers.push_back(word);
        }
        if (!std::getline(in, line) || line != "```") {
            continue;  // a marker without its block leaves the block empty, which fails below
        }
        while (std::getline(in, line) && line != "```") {
            screen.text += line + '\n';
        }
        screens.push_back(screen);
    }
    return screens;
}

TEST(Readme, ScreensAreWhatTheProgramWrites) {
    const std::vector<Screen> screens = ScreensOf(README_PATH);
    ASSERT_FALSE(screens.empty()) << "no screen found in " << README_PATH;
    for (const Screen& screen : screens) {
        std::string input;
        for (const std::string& answer : screen.answers) {
            input += answer + '\n';
        }
        SCOPED_TRACE("answers " + input);
        ASSERT_FALSE(screen.text.empty());
        Program program(Program::Connection::Pipes);
        ASSERT_TRUE(RanToEnd(program, input));

        std::string shown = program.Out();
        size_t at = 0;
        for (const std::string& answer : screen.answers) {
            at = shown.find("Eingabe: ", at);
            ASSERT_NE(at, std::string::npos);
            at += 9;
            shown.insert(at, answer + '\n');
        }
        EXPECT_NE(shown.find(screen.text), std::string::npos) << "README shows:\n"
                                                              << screen.text << "\nthe program:\n"
                                                              << shown;
    }
}

}  // namespace
