// Display names of the resolution indexes (FindResolutionIndex numbers a width
// and height pair in this order). Shared by the template pages.
#pragma once

constexpr int kTemplateResolutionCount = 47;

constexpr const char16_t* kTemplateResolutionNames[kTemplateResolutionCount] = {
    u"QQNHD",     u"QQVGA",     u"QCIF",      u"LFT",       u"QNHD",      u"QVGA",      u"CIF",       u"HD1",
    u"BCIF",      u"SVCD",      u"NHD",       u"VGA",       u"D1",        u"SVGA",      u"960H",      u"960*720",
    u"XVGA",      u"720P",      u"WXGA",      u"1.2M",      u"1.3M",      u"SXGA",      u"1408*1024", u"WSXGA",
    u"UXGA",      u"1080P",     u"WUXGA",     u"2M",        u"1920*1440", u"3M",        u"2336*1752", u"2560*1600",
    u"5.1M",      u"5.0M",      u"2448*2048", u"5M",        u"2592*2048", u"2752*2208", u"3072*2048", u"8M",
    u"3840*2160", u"4096*2160", u"3648*2736", u"4000*3000", u"2304*1296", u"2688*1520", u"2560*1440"};
