#ifndef ANSWERBUDGET_H
#define ANSWERBUDGET_H

#include <QtGlobal>

#include <functional>

class QObject;

// The memory every answer holds at a time, counted in one budget: a
// command's body as its bytes come and then all it holds parsed until its
// handlers return, an image's body from its first byte until it is let go.
// Each answer's own bound is not enough: a handler that sends waits for that
// answer while its own is still held, and covers load beside both. An answer
// whose claim would take the program past the budget is refused as too
// large. Image bodies together take at most kImageBytes of it, so that a
// command of the full held bound (ReplyParser::kMaxParsedBytes) always fits
// beside them. Claims may be held and let go on any thread.
//
// Whether a claim that does not fit is refused for good or only for now is
// decided here (Try), for every answer alike: past the answer's own bound, or
// more than its share could hold with nothing else held, it is too large; else
// the budget has no room yet, and one who can wait for room is told when
// claims let go (WhenFreed).
class AnswerBudget
{
public:
    // Deliberate bound: the image bodies held at once (six of 8 MB come
    // side by side, six bombs each stop short of their own 32 MiB).
    static constexpr qint64 kImageBytes = 96 * 1024 * 1024;
    // Deliberate bound: every answer held at once, the full held bound of
    // one command (ReplyParser::kMaxParsedBytes, checked where it is
    // defined) beside the images' share.
    static constexpr qint64 kMaxBytes = 440 * 1024 * 1024 + kImageBytes;

    enum Kind
    {
        Command,
        Image
    };

    // What a claim found.
    enum Room
    {
        Fits,
        NotNow,  // it fits once others let go
        TooLarge // past its own bound or its whole share: it never fits
    };

    // What one answer holds, given back when the claim goes.
    class Claim
    {
    public:
        explicit Claim(Kind kind)
            : m_Kind(kind)
        {
        }
        ~Claim() { Hold(0); }
        Claim(const Claim &) = delete;
        Claim &operator=(const Claim &) = delete;

        // Holds bytes from now on, more or fewer than before; false, holding
        // what it held, when more would take the program past the budget.
        bool Hold(qint64 bytes) { return Try(bytes, -1) == Fits; }
        // Hold, and why not when it fails; bound is the answer's own (-1: none).
        Room Try(qint64 bytes, qint64 bound);
        qint64 Held() const { return m_Held; }

    private:
        const Kind m_Kind;
        qint64 m_Held = 0;
    };

    // What the claims hold now, all of them or those of images.
    static qint64 Held();
    static qint64 HeldByImages();
    // The images' share now (kImageBytes unless a test set another).
    static qint64 ImageBytes();
    // The most a claim of kind could take now.
    static qint64 Free(Kind kind);

    // Calls freed in context's thread, queued, whenever a claim lets bytes go
    // (never inside the claim's caller), until context goes.
    static void WhenFreed(QObject *context, std::function<void()> freed);

    // Test seam: a smaller budget (0, 0: the deliberate one).
    static void SetLimits(qint64 maxBytes, qint64 imageBytes);
};

#endif // ANSWERBUDGET_H
