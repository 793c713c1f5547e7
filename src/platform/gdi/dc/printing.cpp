/*
 * Prints by letting the program draw each page into a memory DC and turning the pages into a PDF
 * of full-page pictures. CreatePrinterDC makes the DC with a page-sized bitmap and enters a job
 * for it in a map keyed by the handle. The calls then run StartDoc, StartPage, EndPage for each
 * page, and EndDoc: EndPage stores a compressed copy of the bitmap, and EndDoc writes the file to
 * the given path, the home folder or a spooler. ReleasePrinterDC takes bitmap and job away again.
 */
#include <zyk/platform/gdi/dc/printing.h>

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/detail/objects.h>
#include <zyk/platform/gdi/detail/printer_dc.h>
#include <zyk/platform/rtl/sysutils/utf8.h>

namespace zyk::gdi {

using namespace detail;

namespace {

// Tells whether a printer exists and may set its resolution. Until one is registered,
// CreatePrinterDC accepts just the print-to-file device.
bool (*printerLookup)(const std::string&, int*) = nullptr;
// Receives the device, the path of the PDF and the title. EndDoc removes the file as soon as this
// returns, so it must have been read or copied by then.
bool (*printSpooler)(const std::string&, const std::string&, const std::string&) = nullptr;

/// A page as the document holds it: its pixels' size and the compressed RGB rows.
struct Page {
  int width = 0, height = 0;
  std::vector<uint8_t> data;
};

// The job owns `bitmap`; `oldBitmap` is what the DC held before and goes back in before the
// deletion. `printing` lasts from StartDoc to EndDoc or AbortDoc, `inPage` from StartPage to
// EndPage.
struct Job {
  std::string device;
  int dpi = 0;
  win::HBITMAP bitmap = 0;
  win::HGDIOBJ oldBitmap = 0;
  bool printing = false, inPage = false;
  std::string title, output;
  std::vector<Page> pages;
};

// Map elements stay in place when others come and go, so a pointer from JobOf holds until its own
// job is erased.
std::map<win::HDC, Job>& Jobs() {
  static std::map<win::HDC, Job> jobs;
  return jobs;
}

Job* JobOf(win::HDC dc) {
  auto it = Jobs().find(dc);
  return it == Jobs().end() ? nullptr : &it->second;
}

// Compares the text exactly, including case; neither pointer may be null.
bool SameDevice(const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }

/// The page's pixels as compressed RGB rows, top to bottom.
Page Compress(const Surface& surface) {
  Page page;
  page.width = surface.Width();
  page.height = surface.Height();
  std::vector<uint8_t> rgb(static_cast<size_t>(page.width) * static_cast<size_t>(page.height) * 3);
  size_t at = 0;
  for (int y = 0; y < page.height; ++y) {
    const uint32_t* row = surface.Row(y);
    for (int x = 0; x < page.width; ++x) {
      // Pixels are 0xRRGGBB with an unused top byte: 0x123456 is stored as 12 34 56.
      rgb[at++] = static_cast<uint8_t>(row[x] >> 16);
      rgb[at++] = static_cast<uint8_t>(row[x] >> 8);
      rgb[at++] = static_cast<uint8_t>(row[x]);
    }
  }
  // `size` goes in as the room available, large enough for the worst case, and comes back as the
  // length really used, to which the buffer is then cut.
  uLongf size = compressBound(static_cast<uLong>(rgb.size()));
  page.data.resize(size);
  if (compress2(page.data.data(), &size, rgb.data(), static_cast<uLong>(rgb.size()), Z_BEST_SPEED) != Z_OK)
    page.data.clear();
  page.data.resize(size);
  return page;
}

// PDF measures in points, 72 to the inch: 1275 pixels at 150 dpi become "612.00", the width of
// Letter paper.
std::string Points(int pixels, int dpi) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", pixels * 72.0 / dpi);
  return text;
}

/// The document as a PDF: for each page a page object, its picture and a content stream that draws the picture
/// over the whole page.
bool WritePdf(const Job& job, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  std::vector<std::streamoff> offsets;
  // Notes where the object starts, for the cross-reference table, and numbers it by its place in
  // the list. The argument is not used, so objects must be written in the order of their numbers.
  auto begin = [&](int) {
    offsets.push_back(out.tellp());
    out << offsets.size() << " 0 obj\n";
  };
  // The comment line of bytes above 127 tells other programs that the file is binary.
  out << "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  const size_t n = job.pages.size();
  // 1: catalogue, 2: page tree, then per page: page, contents, picture.
  begin(1);
  out << "<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
  begin(2);
  out << "<< /Type /Pages /Count " << n << " /Kids [";
  // Each page takes three numbers in a row: the second page is object 6, its contents 7 and its
  // picture 8.
  for (size_t i = 0; i < n; ++i) out << ' ' << 3 + 3 * i << " 0 R";
  out << " ] >>\nendobj\n";
  for (size_t i = 0; i < n; ++i) {
    const Page& page = job.pages[i];
    const std::string w = Points(page.width, job.dpi), h = Points(page.height, job.dpi);
    const size_t self = 3 + 3 * i;
    begin(0);
    out << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " << w << ' ' << h << "] /Contents " << self + 1
        << " 0 R /Resources << /XObject << /Page " << self + 2 << " 0 R >> >> >>\nendobj\n";
    // A PDF picture fills a square of one unit, so the matrix stretches it to the page's width and
    // height in points.
    const std::string draw = "q " + w + " 0 0 " + h + " 0 0 cm /Page Do Q\n";
    begin(0);
    out << "<< /Length " << draw.size() << " >>\nstream\n" << draw << "endstream\nendobj\n";
    begin(0);
    out << "<< /Type /XObject /Subtype /Image /Width " << page.width << " /Height " << page.height
        << " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /Length " << page.data.size()
        << " >>\nstream\n";
    out.write(reinterpret_cast<const char*>(page.data.data()), static_cast<std::streamsize>(page.data.size()));
    out << "\nendstream\nendobj\n";
  }
  const std::streamoff xref = out.tellp();
  // Entry 0 is the required head of the free list, which is why the count is one more than the
  // objects written.
  out << "xref\n0 " << offsets.size() + 1 << "\n0000000000 65535 f \n";
  for (std::streamoff at : offsets) {
    char line[24];
    // The format demands exactly 20 bytes per entry, including the space before the line end.
    std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(at));
    out << line;
  }
  out << "trailer\n<< /Size " << offsets.size() + 1 << " /Root 1 0 R >>\nstartxref\n" << xref << "\n%%EOF\n";
  // Closing first writes out what is buffered, so that a full disk shows up in the result.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

// Sizes are in tenths of a millimetre, upright. A width of 0 means the paper is not known.
TSize PaperSizeOf(short paper) {
  switch (paper) {
    case win::DMPAPER_LETTER:
      return {2159, 2794};
    case win::DMPAPER_LEGAL:
      return {2159, 3556};
    case win::DMPAPER_A3:
      return {2970, 4200};
    case win::DMPAPER_A4:
      return {2100, 2970};
    case win::DMPAPER_A5:
      return {1480, 2100};
    default:
      return {0, 0};
  }
}

// Later settings win: Letter is the fallback, then a known paper, then an explicit width or
// length. The swap for landscape comes last and so turns custom sizes too; A4 becomes 2970 by
// 2100.
TSize PaperOf(const win::DEVMODE* devmode) {
  TSize size = PaperSizeOf(win::DMPAPER_LETTER);
  if (!devmode) return size;
  if (const TSize known = PaperSizeOf(devmode->dmPaperSize); known.cx > 0) size = known;
  if ((devmode->dmFields & win::DM_PAPERWIDTH) && devmode->dmPaperWidth > 0) size.cx = devmode->dmPaperWidth;
  if ((devmode->dmFields & win::DM_PAPERLENGTH) && devmode->dmPaperLength > 0) size.cy = devmode->dmPaperLength;
  if (devmode->dmOrientation == win::DMORIENT_LANDSCAPE) std::swap(size.cx, size.cy);
  return size;
}

void SetPrinterLookup(bool (*lookup)(const std::string&, int*)) { printerLookup = lookup; }
void SetPrintSpooler(bool (*spool)(const std::string&, const std::string&, const std::string&)) {
  printSpooler = spool;
}

std::string PrintFileFor(const std::string& folder, const std::string& title) {
  // The title is the program's or a document's: nothing in it may lead out of the folder or hide the file.
  std::string base;
  // Slashes and control characters become underscores, and leading dots and spaces are then
  // removed: "../a" turns into ".._a" and ends as "_a".
  for (char c : RepairUtf8(title)) base += c == '/' || static_cast<unsigned char>(c) < 32 ? '_' : c;
  while (!base.empty() && (base.front() == '.' || base.front() == ' ')) base.erase(0, 1);
  // The limit counts bytes and leaves room for the number and the extension within the usual 255
  // bytes of a file name.
  if (base.size() > 200) base.resize(CharBoundary(base, 200));
  if (base.empty()) base = "Document";
  std::error_code error;
  // Takes the first free name: "Report.pdf", then "Report (2).pdf". If the check itself fails, the
  // file counts as absent, so the loop ends and opening the file reports the trouble.
  for (int n = 1;; ++n) {
    const std::string path = folder + "/" + base + (n == 1 ? "" : " (" + std::to_string(n) + ")") + ".pdf";
    if (!std::filesystem::exists(path, error)) return path;
  }
}

win::HDC CreatePrinterDC(const char* device, const win::DEVMODE* devmode) {
  int dpi = kPrintToFileDpi;
  if (!SameDevice(device, kPrintToFileDevice) && !(printerLookup && printerLookup(device, &dpi))) return 0;
  // Only a positive quality is a resolution in dpi; negative values are symbolic levels such as
  // draft or high.
  if (devmode && devmode->dmPrintQuality > 0 && (devmode->dmFields & win::DM_PRINTQUALITY))
    dpi = devmode->dmPrintQuality;
  dpi = std::clamp(dpi, 36, 600);
  const TSize paper = PaperOf(devmode);
  win::BITMAPINFO info{};
  // 254 tenths of a millimetre make an inch: A4 at 300 dpi is 2100 * 300 / 254 = 2480 pixels wide,
  // rounded down.
  info.bmiHeader.biWidth = static_cast<win::LONG>(int64_t{paper.cx} * dpi / 254);
  // A negative height makes the rows run from top to bottom.
  info.bmiHeader.biHeight = -static_cast<win::LONG>(int64_t{paper.cy} * dpi / 254);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  const win::HDC dc = win::CreateCompatibleDC(0);
  void* bits = nullptr;
  const win::HBITMAP bitmap = win::CreateDIBSection(dc, &info, 0, &bits, 0, 0);
  if (!bitmap) {
    win::DeleteDC(dc);
    return 0;
  }
  Job job;
  job.device = device;
  job.dpi = dpi;
  job.bitmap = bitmap;
  job.oldBitmap = win::SelectObject(dc, bitmap);
  FindDC(dc)->printerDpi = dpi;
  Jobs()[dc] = std::move(job);
  return dc;
}

void ReleasePrinterDC(win::HDC dc) {
  Job* job = JobOf(dc);
  if (!job) return;
  // The bitmap has to leave the DC first, because DeleteObject refuses one that is still selected.
  win::SelectObject(dc, job->oldBitmap);
  win::DeleteObject(job->bitmap);
  Jobs().erase(dc);
}

}  // namespace zyk::gdi

namespace zyk::win {

int StartDoc(HDC dc, const DOCINFO* info) {
  gdi::Job* job = gdi::JobOf(dc);
  // One document at a time: a second StartDoc fails until the first is ended or aborted.
  if (!job || job->printing) return SP_ERROR;
  job->printing = true;
  job->pages.clear();
  job->title = info && info->lpszDocName ? info->lpszDocName : "";
  job->output = info && info->lpszOutput ? info->lpszOutput : "";
  // Job numbers count up across all printer DCs and start at 1.
  static int jobs = 0;
  return ++jobs;
}

int StartPage(HDC dc) {
  gdi::Job* job = gdi::JobOf(dc);
  if (!job || !job->printing) return SP_ERROR;
  job->inPage = true;
  RECT page{0, 0, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
  // All pages share one bitmap, so the previous page has to be painted over.
  FillRect(dc, &page, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  return 1;
}

int EndPage(HDC dc) {
  gdi::Job* job = gdi::JobOf(dc);
  gdi::detail::DCObject* object = gdi::detail::FindDC(dc);
  if (!job || !job->inPage || !object || !object->surface) return SP_ERROR;
  job->inPage = false;
  // Stores a compressed copy, which leaves the bitmap free for the next page.
  job->pages.push_back(gdi::Compress(*object->surface));
  return job->pages.back().data.empty() ? SP_ERROR : 1;
}

int EndDoc(HDC dc) {
  gdi::Job* job = gdi::JobOf(dc);
  if (!job || !job->printing) return SP_ERROR;
  // A page left open is still finished and becomes part of the document.
  if (job->inPage) EndPage(dc);
  job->printing = false;
  bool done = false;
  // An explicit output path comes before the device; without one, the print-to-file device saves
  // under the home folder, or the current one if HOME is unset or empty.
  if (!job->output.empty()) {
    done = gdi::WritePdf(*job, job->output);
  } else if (gdi::SameDevice(job->device.c_str(), gdi::kPrintToFileDevice)) {
    const char* home = std::getenv("HOME");
    done = gdi::WritePdf(*job, gdi::PrintFileFor(home && *home ? home : ".", job->title));
  } else if (gdi::printSpooler) {
    char name[] = "/tmp/zyk-print-XXXXXX";
    // mkstemp fills in the X's and creates the file, so the name is taken; WritePdf opens it again
    // by name and the descriptor is not needed.
    const int fd = ::mkstemp(name);
    if (fd >= 0) {
      ::close(fd);
      done = gdi::WritePdf(*job, name) && gdi::printSpooler(job->device, name, job->title);
      std::remove(name);
    }
  }
  job->pages.clear();
  return done ? 1 : SP_ERROR;
}

// Nothing is written before EndDoc, so dropping the stored pages is enough. The DC can start a new
// document afterwards.
int AbortDoc(HDC dc) {
  gdi::Job* job = gdi::JobOf(dc);
  if (!job || !job->printing) return SP_ERROR;
  job->printing = job->inPage = false;
  job->pages.clear();
  return 1;
}

}  // namespace zyk::win
