/*
 * Runs shell commands through a pipe, and on top of that a virtual X server with the tools to act
 * on its windows. VirtualDisplay keeps the server as a Command and puts its number into DISPLAY,
 * where xdotool, the Xlib calls and programs started later find it. The static functions therefore
 * work only while such a display lives.
 */
#include "tests/window/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

// popen does not give a process number, so the shell prints its own first, and a program started
// with exec then takes that number over. The e in the mode keeps the pipe from being inherited by
// later children.
Command::Command(const std::string& line) : pipe_(popen(("echo $$; exec 2>&1; " + line).c_str(), "re")) {
    if (!pipe_) throw std::runtime_error("Cannot run " + line);
    process_ = std::stoi(ReadLine());
}

Command::~Command() {
    if (!pipe_) return;
    Terminate();
    Finish();
}

std::string Command::ReadLine() {
    std::string line;
    // The letter is an int so that EOF differs from every character. An empty result means an
    // empty line or the end of the output.
    for (int letter; (letter = std::fgetc(pipe_)) != EOF && letter != '\n';) line += static_cast<char>(letter);
    return line;
}

void Command::Terminate() const {
    kill(process_, SIGTERM);
}

int Command::Finish() {
    // Drains the pipe before closing it, so the program can write all it has. Lines already taken
    // by ReadLine are not in the output.
    for (int letter; (letter = std::fgetc(pipe_)) != EOF;) output_ += static_cast<char>(letter);
    // The null pointer tells the destructor that nothing is left to end.
    const int status = pclose(std::exchange(pipe_, nullptr));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// With -displayfd 1 the server picks a free display itself and prints the number to the pipe; its
// messages are discarded so that they cannot be read as that number.
VirtualDisplay::VirtualDisplay()
    : server_(fmt::format("exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 {}x{}x24 2>/dev/null", kWidth,
                          kHeight)) {
    const std::string number = server_.ReadLine();
    if (number.empty()) throw std::runtime_error("Xvfb did not start; it is in the package xvfb");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
}

std::string VirtualDisplay::Xdotool(const std::string& arguments) {
    // A search with --sync waits for its window without end; timeout turns that into a failing
    // exit code, which throws below.
    Command command("timeout 30 xdotool " + arguments);
    const std::string answer = command.ReadLine();
    if (command.Finish() != 0) throw std::runtime_error("xdotool " + arguments + " failed: " + answer);
    return answer;
}

std::string VirtualDisplay::FindWindow(const std::string& title) {
    return Xdotool("search --sync --onlyvisible --name '" + title + "'");
}

void VirtualDisplay::PressCloseButton(const std::string& window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("The display has gone");
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = std::stoul(window),
                     .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                     .format = 32};
    // Asks the program to close the window itself, so its own way of quitting is what runs.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

unsigned long VirtualDisplay::ColorAt(const std::string& window, int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("The display has gone");
    XImage* image = XGetImage(display, std::stoul(window), x, y, 1, 1, AllPlanes, ZPixmap);
    // Keeps the 24 colour bits. Without an image the answer is 0, the same as black.
    const unsigned long color = image ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0;
    if (image) XDestroyImage(image);
    XCloseDisplay(display);
    return color;
}
