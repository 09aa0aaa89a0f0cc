// The program object's life span: which windows are loaded, and when the
// program ends. Offscreen with the fake desktop.
#include <gtest/gtest.h>

#include <QTimer>

#include "form_test.h"
#include "forms/form1.h"
#include "forms/intro.h"
#include "forms/msg.h"
#include "forms/program.h"

namespace {

using namespace form_test;
using forms::Program;

class ProgramTest : public FormTest {
protected:
    // The program's windows go with it, and that can still end it: let it go
    // while `finished` is here to count.
    ~ProgramTest() override { program.reset(); }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FormTest::SetUp());
        finished = 0;
        QObject::connect(program.get(), &Program::finished, [this] { ++finished; });
    }

    /// The start-up road: credits window, then its OK.
    forms::Form1* start() {
        program->show_intro();
        program->intro()->close_intro();
        flush_deletes();
        return program->form1();
    }

    /// Unloads `w` as the user would, and lets it go.
    static void unload(QWidget* w) {
        w->close();
        flush_deletes();
    }

    int finished = 0;  // how often the program said it was over
};

TEST_F(ProgramTest, StartsWithTheCreditsWindowAloneThenLoadsTheMainWindow) {
    program->show_intro();
    ASSERT_NE(program->intro(), nullptr);
    EXPECT_TRUE(program->intro()->isVisible());
    EXPECT_EQ(program->form1(), nullptr);
    EXPECT_EQ(shell.count("previous_instance"), 0) << "the main window's load has not run yet";

    program->intro()->close_intro();
    flush_deletes();
    EXPECT_EQ(program->intro(), nullptr);
    ASSERT_NE(program->form1(), nullptr);
    EXPECT_TRUE(program->form1()->isVisible());
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(finished, 0);
}

TEST_F(ProgramTest, LoadingALoadedMainWindowDoesNothing) {
    form1 = start();
    ASSERT_NE(form1, nullptr);
    shell.clear_calls();
    program->load_form1();
    EXPECT_EQ(program->form1(), form1);
    EXPECT_TRUE(shell.calls.empty()) << "no second start-up";
}

TEST_F(ProgramTest, EndsWhenTheLastLoadedWindowIsUnloaded) {
    // Whether the banner is still open when the main window closes.
    struct Case {
        const char* name;
        bool banner;
    };
    const Case cases[] = {
        {"main window alone", false},
        {"banner still open", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        ASSERT_NE(start(), nullptr);
        if (c.banner) program->show_msg();

        unload(program->form1());
        EXPECT_EQ(program->form1(), nullptr);
        EXPECT_EQ(program->ended(), !c.banner);
        EXPECT_EQ(finished, c.banner ? 0 : 1);

        if (c.banner) {
            // The banner beeps on and closes by its own rule; then it is over.
            EXPECT_TRUE(program->msg()->timer2()->isActive());
            unload(program->msg());
            EXPECT_TRUE(program->ended());
            EXPECT_EQ(finished, 1);
        }
    }
}

TEST_F(ProgramTest, AHiddenMainWindowKeepsTheProgramAlive) {
    form1 = start();
    ASSERT_NE(form1, nullptr);
    form1->hide();
    program->show_msg();
    unload(program->msg());
    EXPECT_EQ(program->form1(), form1);
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(finished, 0);
}

TEST_F(ProgramTest, ACreditsWindowStillOpenLoadsTheMainWindowAgainWhenItCloses) {
    forms::Form1* first = start();
    ASSERT_NE(first, nullptr);
    program->show_intro();  // toolbar button 1
    unload(first);
    EXPECT_EQ(program->form1(), nullptr);
    EXPECT_FALSE(program->ended()) << "the credits window is still loaded";

    shell.clear_calls();
    program->intro()->close_intro();
    flush_deletes();
    EXPECT_EQ(program->intro(), nullptr);
    ASSERT_NE(program->form1(), nullptr);
    EXPECT_TRUE(program->form1()->isVisible());
    EXPECT_EQ(shell.count("previous_instance"), 1) << "the whole start-up runs again";
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(finished, 0);
}

TEST_F(ProgramTest, ASecondCopyShowsItsCreditsThenTheMessageThenEnds) {
    shell.previous_instance_answer = true;
    program->show_intro();
    EXPECT_EQ(shell.count("message_box"), 0) << "the credits come first";

    program->intro()->close_intro();
    ASSERT_EQ(shell.count("message_box"), 1);
    for (const auto& call : shell.calls) {
        if (call.op == "message_box") {
            EXPECT_EQ(call.text, QStringLiteral("Program telah ada dalam memori..."));
        }
    }
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shell.count("tray_add"), 0);
    flush_deletes();
    EXPECT_EQ(program->form1(), nullptr);
    EXPECT_EQ(program->intro(), nullptr);
    EXPECT_EQ(finished, 1) << "the windows going afterwards end nothing again";
}

TEST_F(ProgramTest, EndUnloadsEveryWindowAndFinishesOnce) {
    start();
    program->show_intro();
    program->show_msg();
    program->end();
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(finished, 1);
    flush_deletes();
    EXPECT_EQ(program->form1(), nullptr);
    EXPECT_EQ(program->intro(), nullptr);
    EXPECT_EQ(program->msg(), nullptr);
    EXPECT_EQ(finished, 1);
    program->load_form1();
    EXPECT_EQ(program->form1(), nullptr) << "an ended program loads nothing";
}

TEST_F(ProgramTest, CreditsClosedByTheDesktopStillHandOverToTheMainWindow) {
    // Closed by the desktop (not by its timer or OK), the credits window still
    // loads the main window: the program must not end unseen at start-up.
    program->show_intro();
    unload(program->intro());
    EXPECT_NE(program->form1(), nullptr);
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(finished, 0);
}

}  // namespace
