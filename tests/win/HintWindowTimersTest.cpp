// The hint machinery's real timers, the hint window's own: a timer started again while it runs fires
// once, at the later time; a stopped one never fires; a start for an earlier time is kept.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Fixtures.h"
#include "vcl/Application.h"
#include "vcl/HintTimers.h"
#include "vcl/HintWindow.h"

using namespace testing_support;

namespace {

class HintWindowTimers : public ::testing::Test {
protected:
    void SetUp() override
    {
        application_ = std::make_unique<TApplication>();
        for (int i = 0; i < application_->ComponentCount(); ++i)
            if (auto* window = dynamic_cast<THintWindow*>(application_->Components(i)))
                timers_ = std::make_unique<WindowHintTimers>(*window);
        ASSERT_NE(timers_, nullptr);
        timers_->OnFire = [this](HintTimer timer) { fired_.push_back({timer, Now()}); };
    }
    void TearDown() override
    {
        timers_.reset();
        application_.reset();
    }

    static double Now()
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    // Runs the message loop for `milliseconds`.
    static void Wait(int milliseconds)
    {
        PumpUntil([] { return false; }, std::chrono::milliseconds(milliseconds));
    }

    struct Fire {
        HintTimer timer;
        double at;
    };
    std::unique_ptr<TApplication> application_;
    std::unique_ptr<WindowHintTimers> timers_;
    std::vector<Fire> fired_;
};

TEST_F(HintWindowTimers, StartedAgainWhileRunningFiresOnceAtTheLaterTime)
{
    timers_->Start(HintTimer::Show, 80);
    Wait(40);
    ASSERT_TRUE(fired_.empty());
    const double again = Now();
    timers_->Start(HintTimer::Show, 80);
    ASSERT_TRUE(PumpUntil([&] { return !fired_.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(fired_[0].timer, HintTimer::Show);
    EXPECT_GE(fired_[0].at - again, 80 - 20);  // the system's tick may lag the clock by one step
    Wait(300);
    EXPECT_EQ(fired_.size(), 1u);  // once, not again for the first start nor as a repeating timer
}

TEST_F(HintWindowTimers, AStoppedTimerNeverFires)
{
    timers_->Stop(HintTimer::Hide);  // not running: nothing happens
    timers_->Start(HintTimer::Show, 30);
    timers_->Start(HintTimer::Hide, 30);
    timers_->Stop(HintTimer::Show);
    timers_->Start(HintTimer::Show, 100);
    timers_->Stop(HintTimer::Show);
    Wait(400);
    ASSERT_EQ(fired_.size(), 1u);
    EXPECT_EQ(fired_[0].timer, HintTimer::Hide);
}

TEST_F(HintWindowTimers, AStartForAnEarlierTimeIsKept)
{
    const double start = Now();
    timers_->Start(HintTimer::Hide, 3000);
    timers_->Start(HintTimer::Hide, 30);
    ASSERT_TRUE(PumpUntil([&] { return !fired_.empty(); }, std::chrono::seconds(5)));
    EXPECT_LT(fired_[0].at - start, 2000);
    Wait(100);
    EXPECT_EQ(fired_.size(), 1u);
}

}  // namespace
