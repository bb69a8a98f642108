/*
 * Feeds small handmade GIF files to the decoder and compares each composed picture as a string,
 * one character for each pixel, or checks the message of the exception that a faulty file causes.
 */
#include <gmock/gmock.h>

#include "sdk/crosspromo/codecs/GifDecoder.h"
#include "tests/sdk/crosspromo/GifFiles.h"

using namespace testing;
using namespace Velmora::CrossPromo::Codecs;
using namespace gif_files;

namespace {

// Each frame from the top down, with "." for what is transparent.
std::vector<std::string> Frames(const std::string& file) {
    std::vector<std::string> frames;
    GifDecoder decoder(file);
    while (const GifImage* image = decoder.NextImage()) {
        const engine::Bitmap bitmap = image->ToBitmap();
        std::string& frame = frames.emplace_back();
        for (const engine::Pixel& pixel : bitmap.Pixels())
            frame += pixel.a == 0 ? '.' : static_cast<char>('0' + pixel.r);
    }
    return frames;
}

TEST(GifDecoderTest, ComposesFrames) {
    const std::string first = Header(1, 3) + Column(0, 3, {1, 2, 3});
    EXPECT_THAT(Frames(Header(1, 3) + ";"), IsEmpty());
    EXPECT_THAT(Frames(first + Control(0, 9) + Column(0, 3, {4, 9, 4}) + ";"), ElementsAre("123", "424"));
    // The disposal method starts at bit 2, so 8 is method 2 and 12 is method 3. The second picture
    // is expected on a cleared canvas, and the third on the first picture again.
    EXPECT_THAT(Frames(first + Control(8) + Column(1, 1, {5}) + Control(12) + Column(2, 1, {6}) + ";"),
                ElementsAre("123", ".5.", "126"));
    EXPECT_THAT(Frames(first + Column(0, 0, {7}) + Column(0, 1, {8}) + ";"), ElementsAre("123", "823"));
    // Code 128 clears the table and 129 ends the data, so 130 is the first free entry. It is used
    // before it is complete and means 1 1; the codes give 1, 1 1, 2, 1 1.
    EXPECT_THAT(Frames(Header(1, 6) + Column(0, 6, {1, 130, 2, 130}) + ";"), ElementsAre("111211"));
    EXPECT_THAT(Frames(Header(1, 12) + Column(1, 10, {0, 8, 4, 2, 6, 1, 3, 5, 7, 9}, 0x40) + ";"),
                ElementsAre(".0123456789."));
}

TEST(GifDecoderTest, RefusesFaultyAndOversizedFiles) {
    const std::pair<std::string, const char*> cases[] = {
        {"GIF89a123456", "Invalid data"},
        {"GIF88a1234567", "Unsupported GIF version"},
        {Header(1, 1) + "x", "Unexpected block type"},
        {Header(1, 1) + Column(0, 1, {1}), "cut off"},
        {Header(1, 1) + Column(1, 1, {1}) + ";", "outside the canvas"},
        {Header(65535, 65535) + Control(8) + Column(0, 1, {1}) + ";", "too large"},
    };
    for (const auto& [file, message] : cases)
        EXPECT_THAT([&] { Frames(file); }, ThrowsMessage<std::exception>(HasSubstr(message)));

    // Ends after a width and height of 65536 each, so the size has to be refused from the header
    // alone.
    const std::string hugePng = "\x89PNG\r\n\x1A\n" + Bytes({0, 0, 0, 13}) + "IHDR" + Bytes({0, 1, 0, 0, 0, 1, 0, 0});
    EXPECT_THAT([&] { DecodeStillPicture(hugePng); }, ThrowsMessage<std::exception>(HasSubstr("too large")));
}

}  // namespace
