#pragma once

#include <cstdio>
#include <string>

// A shell command that runs beside the test, and is ended with it.
class Command {
public:
    explicit Command(const std::string& line);
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    ~Command();

    std::string ReadLine();
    // Reaches the program itself only if the line begins with exec.
    void Terminate() const;
    // Waits for the end, and gives the exit code; -1 after a signal.
    int Finish();
    // What it printed to either stream, once it has finished.
    const std::string& Output() const { return output_; }

private:
    std::FILE* pipe_;
    int process_;
    std::string output_;
};

// An X server of the test's own, which DISPLAY names while it lives.
class VirtualDisplay {
public:
    static constexpr int kWidth = 1280, kHeight = 800;

    VirtualDisplay();
    ~VirtualDisplay();

    static std::string Xdotool(const std::string& arguments);
    // Waits for it to show, and gives its number.
    static std::string FindWindow(const std::string& title);
    // As a window manager would; there is none here.
    static void PressCloseButton(const std::string& window);
    // The colour of one pixel of the window as it is on the screen, as 0xRRGGBB.
    static unsigned long ColorAt(const std::string& window, int x, int y);

private:
    Command server_;
};
