// Runs `ironhaul play --screenshot` under Xvfb (Mesa's software rasteriser) and looks at the pictures.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "app/TestScenes.h"
#include "app/render/CameraView.h"

namespace {
namespace fs = std::filesystem;
constexpr int Width = 540, Height = 960;

// Result of one run of the game: the picture's path is set before the run, the error text and exit
// code are read back afterwards. An exit code of -1 means nothing has been read yet.
struct ShotRun {
    std::string scene;
    std::string stderrText;
    int exitCode = -1;
    fs::path png;
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits PATH at the colons and looks for the tool in each directory in turn. An unset PATH counts
// as an empty one, and empty entries are skipped, so neither can make the tool look present.
bool OnPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && fs::exists(fs::path(dir) / tool)) return true;
    return false;
}

// Suite-wide fixture: the runs are made once in SetUpTestSuite and kept in static members, so the
// test body only reads files that are already written.
class Screenshots : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const bool display = std::getenv("DISPLAY") != nullptr;
        // With a display the script runs on it directly; xvfb-run is needed only when there is
        // none. If both are absent the reason is stored here and SetUp turns it into a skip.
        if (!display && !OnPath("xvfb-run")) {
            skipReason = "no DISPLAY and no xvfb-run on PATH (install the xvfb package)";
            return;
        }
        // The process id in the name keeps test processes running side by side from writing over
        // each other's pictures.
        dir = fs::temp_directory_path() / ("ironhaul_shots_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // All runs share one X server.
        std::string script;
        // The order matters: zombies-1000 is last, so its .rc file existing shows that the whole
        // script got to its end.
        for (const char* scene : {"render-test", "zombies-10", "zombies-1000"}) {
            ShotRun r;
            r.scene = scene;
            r.png = dir / (r.scene + ".png");
            runs.push_back(r);
            // Each run leaves three files: the picture, stderr in .err and the exit code in .rc.
            // The echo must directly follow the game's command, because $? holds only the latest
            // exit code. The semicolons let the next scene run even if this one failed, and the
            // window size has to agree with Width and Height.
            script += std::string("'") + IRONHAUL_BINARY + "' play --scene " + scene + " --frames 20 --window 540x960" +
                      " --save-dir '" + (dir / "save").string() + "' --screenshot '" + r.png.string() + "' 2> '" +
                      (dir / (r.scene + ".err")).string() + "'; echo $? > '" + (dir / (r.scene + ".rc")).string() + "'; ";
        }
        std::ofstream(dir / "run.sh") << script;
        const std::string command = display ? "sh '" + (dir / "run.sh").string() + "'"
                                            : "xvfb-run -a -s '-screen 0 1280x1024x24' sh '" + (dir / "run.sh").string() + "'";
        // xvfb-run -a can lose a race for a display number with another X server starting: retry.
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The script ends with an echo, so a game that fails still gives status 0 here and is
            // not retried; its own code waits in the .rc file. A retry happens when the shell or
            // the X server wrapper fails, or when the last .rc file was not written.
            if (std::system(command.c_str()) == 0 && fs::exists(dir / "zombies-1000.rc")) break;
            std::fprintf(stderr, "screenshot runs: %s failed (attempt %d)\n", command.c_str(), attempt + 1);
        }
        for (ShotRun& r : runs) {
            // A file that was never written reads as an empty string, and atoi turns an empty .rc
            // into 0, so the picture checks are what notice a run that left nothing behind.
            r.stderrText = ReadFile(dir / (r.scene + ".err"));
            r.exitCode = std::atoi(ReadFile(dir / (r.scene + ".rc")).c_str());
        }
    }
    static void TearDownTestSuite() {
        // The path is still empty when the suite was skipped before making its directory, and then
        // there is nothing to remove.
        if (!dir.empty()) fs::remove_all(dir);
    }
    void SetUp() override {
        // GTEST_SKIP in SetUp keeps the test body from running, so Of is not asked for runs that
        // were never made.
        if (!skipReason.empty()) GTEST_SKIP() << skipReason;
    }
    static const ShotRun& Of(const std::string& scene) {
        for (const ShotRun& r : runs)
            if (r.scene == scene) return r;
        // An unknown scene name is a mistake in the test itself; the exception fails the test
        // instead of handing back a reference to nothing.
        throw std::runtime_error("no run " + scene);
    }
    static inline std::string skipReason;
    static inline fs::path dir;
    static inline std::vector<ShotRun> runs;
};

struct Image {
    int w = 0, h = 0;
    // The pixels belong to stb_image, so they go back through stbi_image_free and not delete. The
    // struct can be moved but not copied.
    std::unique_ptr<unsigned char, void (*)(void*)> px{nullptr, stbi_image_free};
    // Rows run from the top with three bytes per pixel: in a 540 wide image, At(10, 2) starts at
    // byte (2 * 540 + 10) * 3 = 3270. There is no range check, so callers clamp or stay inside the
    // image.
    Vec3 At(int x, int y) const {
        const unsigned char* p = px.get() + (static_cast<size_t>(y) * w + x) * 3;
        return Vec3(p[0], p[1], p[2]) / 255.f;
    }
};

Image Load(const fs::path& p) {
    Image img;
    int channels = 0;
    // The last argument forces three channels whatever the file holds, which At relies on. A file
    // that cannot be opened leaves the size at 0 x 0, so the caller must check the size before
    // reading a pixel.
    img.px.reset(stbi_load(p.c_str(), &img.w, &img.h, &channels, 3));
    return img;
}

// Colour families the scene is built from, with room for light, shadow and fog.
bool IsTeal(Vec3 c) { return c.y > 0.5f && c.y - c.x > 0.2f && c.z - c.x > 0.15f; }
bool IsYellow(Vec3 c) { return c.x > 0.75f && c.y > 0.6f && c.z < 0.4f; }
// Red has to lead green by half again, which separates rust from dust: (0.6, 0.35, 0.2) passes
// since 0.6 > 0.525, while a dusty (0.7, 0.6, 0.45) would need a red above 0.9.
bool IsRust(Vec3 c) { return c.x > 0.45f && c.x > 1.5f * c.y && c.y > c.z; }
bool IsOrange(Vec3 c) { return c.x > 0.8f && c.y > 0.35f && c.y < 0.65f && c.z < 0.3f; }
// Green must beat blue as well as red by 1.4 times, so a teal such as (0.1, 0.8, 0.7) fails: 1.4 *
// 0.7 is 0.98.
bool IsGreen(Vec3 c) { return c.y > 0.55f && c.y > 1.4f * c.x && c.y > 1.4f * c.z; }
bool IsDust(Vec3 c) { return c.x > 0.55f && c.x > c.y && c.y > c.z && c.z > 0.25f; }

std::string Describe(Vec3 c) {
    return "rgb(" + std::to_string(int(c.x * 255)) + "," + std::to_string(int(c.y * 255)) + "," + std::to_string(int(c.z * 255)) + ")";
}
}  // namespace

// One test case, so that CTest (one process per case) starts one X server for all three runs.
void CheckRenderTest(const ShotRun& r);
// Both checks are plain void functions so that they can use ASSERT. A failed ASSERT leaves only
// the function it is in, so the crowds are still checked after a bad render-test picture.
void CheckCrowds(const ShotRun& few, const ShotRun& many);

TEST_F(Screenshots, RenderTestShowsEveryPartAndDrawCallsStayFlatWithTheCrowd) {
    {
        SCOPED_TRACE("render-test");
        CheckRenderTest(Of("render-test"));
    }
    SCOPED_TRACE("zombies");
    CheckCrowds(Of("zombies-10"), Of("zombies-1000"));
}

void CheckRenderTest(const ShotRun& r) {
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    const Image img = Load(r.png);
    ASSERT_EQ(img.w, Width) << r.png;
    ASSERT_EQ(img.h, Height);

    // Not blank: plenty of distinct colours.
    std::set<uint32_t> colours;
    // Every fourth pixel both ways is enough: 135 x 240 = 32400 samples.
    for (int y = 0; y < img.h; y += 4)
        for (int x = 0; x < img.w; x += 4) {
            const Vec3 c = img.At(x, y) * 255.f;
            // Keeps the top five bits of each channel, so tiny shading differences do not count as
            // new colours. For example (200, 100, 50) becomes 25, 12, 6 and packs into 25 * 1024 +
            // 12 * 32 + 6 = 25990.
            colours.insert((uint32_t(c.x) >> 3) << 10 | (uint32_t(c.y) >> 3) << 5 | (uint32_t(c.z) >> 3));
        }
    EXPECT_GT(colours.size(), 200u);

    using namespace TestScenes::RenderTest;
    // Has to match the camera the scene is drawn with; the spots below are found by projecting
    // world points through it.
    const CameraView cam = CameraView::LookAt(CameraPosition, CameraTarget, 50.f, Width, Height);
    // Gives the picture's colour where a world point lands. Clamping keeps the read inside the
    // image even if the point projects off screen.
    auto world = [&](Vec3 p) {
        const Vec3 s = cam.WorldToScreen(p);
        return img.At(std::clamp(int(s.x), 0, Width - 1), std::clamp(int(s.y), 0, Height - 1));
    };
    const struct {
        const char* what;
        Vec3 colour;
        bool (*expected)(Vec3);
    } spots[] = {
        {"rust wagon top", world(WagonTop), IsRust},
        {"teal zone rim", world(ZoneCenter + Vec3(-0.9f, 0, -0.7f)), IsTeal},
        {"teal hologram", world(HologramCenter + Vec3(0, 0.4f, 0)), IsTeal},
        {"dusty ground", world(Ground), IsDust},
        {"green health bar (left end)", world(Vec3(0.9f, 2.4f, 3.f) + Vec3(-0.4f, 0, 0)), IsGreen},
        // UI: the START button, bottom left (canvas 1080x1920 drawn at half size).
        {"orange START button", img.At(60, Height - 60), IsOrange},
    };
    // EXPECT and not ASSERT, so one run reports every spot that has the wrong colour.
    for (const auto& s : spots) EXPECT_TRUE(s.expected(s.colour)) << s.what << " is " << Describe(s.colour);

    // The price label: some yellow pixels over the zone.
    const Vec3 label = cam.WorldToScreen(PriceLabel);
    // The searched box is 101 x 25 = 2525 pixels around the projected label, and over 100 must be
    // yellow. A count is used because a single pixel could fall between the strokes of the
    // letters.
    int yellow = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -50; dx <= 50; ++dx) {
            const int x = std::clamp(int(label.x) + dx, 0, Width - 1), y = std::clamp(int(label.y) + dy, 0, Height - 1);
            yellow += IsYellow(img.At(x, y));
        }
    EXPECT_GT(yellow, 100) << "yellow price text near " << label.x << "," << label.y;

    // The scene's sprite does not exist: one warning, a placeholder drawn.
    EXPECT_NE(r.stderrText.find("missing sprite \"icon_wagon\""), std::string::npos) << r.stderrText;
    // The first and the last occurrence being at the same place means the text occurs once.
    EXPECT_EQ(r.stderrText.find("missing sprite"), r.stderrText.rfind("missing sprite")) << "logged once";
}

// Takes the count from the first matching line on stderr. Without such a line it returns -1, which
// the caller's check for a positive number rejects.
int DrawCallsOf(const ShotRun& r) {
    std::smatch m;
    static const std::regex line(R"(frame \d+: (\d+) draw calls)");
    return std::regex_search(r.stderrText, m, line) ? std::stoi(m[1]) : -1;
}

void CheckCrowds(const ShotRun& few, const ShotRun& many) {
    ASSERT_EQ(few.exitCode, 0) << few.stderrText;
    ASSERT_EQ(many.exitCode, 0) << many.stderrText;
    const int a = DrawCallsOf(few), b = DrawCallsOf(many);
    ASSERT_GT(a, 0) << few.stderrText;
    ASSERT_GT(b, 0) << many.stderrText;
    // The crowd may grow a hundredfold but add at most two draw calls: if 10 zombies took 40, 1000
    // may take 42.
    EXPECT_LE(b, a + 2) << "10 zombies: " << a << " draw calls, 1000 zombies: " << b;
    std::smatch m;
    // A flat count would prove nothing if the zombies were not drawn, so the bodies reported must
    // also exceed 900.
    ASSERT_TRUE(std::regex_search(many.stderrText, m, std::regex(R"((\d+) bodies)"))) << many.stderrText;
    EXPECT_GT(std::stoi(m[1]), 900) << "the crowd is in view";
}

TEST(ScreenshotCommand, WithoutADisplayItFailsWithAClearMessage) {
    // The variables are removed for the child process only, and 2>&1 is needed because popen reads
    // just its standard output.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") + IRONHAUL_BINARY +
                                "' play --scene render-test --screenshot /nonexistent/x.png 2>&1";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // Called after the output has been read to its end. The value is a wait status, not a plain
    // exit code, so it is only compared with zero.
    const int status = pclose(p);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("need a display"), std::string::npos) << out;
}
