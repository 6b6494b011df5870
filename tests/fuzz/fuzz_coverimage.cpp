// CoverImage::Decode fed any bytes, its walk checked against what the
// decoders themselves do: a JPEG the walk passes has no more scans than it
// counted, as libjpeg reads them (in buffered-image mode, a scan at a time);
// the PNG reader is handed whole chunks only, and no text or profile among
// them; and what is allocated while the cover decodes stays within the
// bound on the decoder's bytes (the allocator's own count, through its hooks).
#include <QByteArray>
#include <QImage>

#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <sanitizer/allocator_interface.h>

#include "FuzzMain.h"
#include "network/CoverImage.h"

namespace {

// Copies of the input the decode may hold besides the decoder's own bytes
// (the walk's, the reader's buffer), and the plugins loaded at the first.
const qint64 kInputCopies = 3;
const qint64 kSlack = 16 * 1024 * 1024;

std::atomic<qint64> g_allocated{0};
std::atomic<qint64> g_peak{0};

void OnMalloc(const volatile void *, size_t size)
{
    const qint64 now = g_allocated += qint64(size);
    qint64 peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}

void OnFree(const volatile void *pointer)
{
    if (pointer)
        g_allocated -= qint64(__sanitizer_get_allocated_size(pointer));
}

struct JpegError
{
    jpeg_error_mgr manager;
    jmp_buf jump;
};

void JpegExit(j_common_ptr info)
{
    longjmp(reinterpret_cast<JpegError *>(info->err)->jump, 1);
}

void JpegQuiet(j_common_ptr, int)
{
}

void JpegNoOutput(j_common_ptr)
{
}

// The scans libjpeg starts on the bytes, up to its end or its first error.
int ScansRead(const QByteArray &jpeg)
{
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegExit;
    error.manager.emit_message = JpegQuiet;
    error.manager.output_message = JpegNoOutput;
    volatile int scans = 0;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return scans;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()), (unsigned long)jpeg.size());
    if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
        // The header is read up to the first scan.
        scans = 1;
        info.buffered_image = TRUE;
        jpeg_start_decompress(&info);
        for (;;) {
            const int step = jpeg_consume_input(&info);
            if (step == JPEG_REACHED_SOS)
                scans = scans + 1;
            else if (step == JPEG_REACHED_EOI || step == JPEG_SUSPENDED)
                break;
        }
    }
    jpeg_destroy_decompress(&info);
    return scans;
}

quint32 BigEndian32(const char *p)
{
    const uchar *u = reinterpret_cast<const uchar *>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | quint32(u[3]);
}

// Every chunk whole, and none the reader would allocate or inflate for.
bool WholeImageChunks(const QByteArray &png)
{
    static const char *const refused[] = {"tEXt", "zTXt", "iTXt", "iCCP", "sPLT"};
    if (!png.startsWith("\x89PNG\r\n\x1A\n"))
        return false;
    const qint64 size = png.size();
    for (qint64 at = 8; at < size;) {
        if (size - at < 12)
            return false;
        const qint64 length = BigEndian32(png.constData() + at);
        if (length > size - at - 12)
            return false;
        for (const char *type : refused) {
            if (memcmp(png.constData() + at + 4, type, 4) == 0)
                return false;
        }
        at += 12 + length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzMain::Init(argc, argv);
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const CoverImage::Plan plan = CoverImage::Prepare(bytes);
    if (plan.format == "jpeg")
        FUZZ_CHECK(ScansRead(plan.bytes) <= plan.scans);
    if (plan.format == "png")
        FUZZ_CHECK(WholeImageChunks(plan.bytes));

    const qint64 before = g_allocated.load();
    g_peak = before;
    const QImage image = CoverImage::Decode(bytes);
    const qint64 used = g_peak.load() - before;
    FUZZ_CHECK(used <= CoverImage::kMaxWorkBytes + kInputCopies * qint64(size) + kSlack);
    FUZZ_CHECK(image.width() <= CoverImage::kMaxEdge && image.height() <= CoverImage::kMaxEdge);
    FUZZ_CHECK(image.isNull() || !plan.format.isEmpty());
    return 0;
}
