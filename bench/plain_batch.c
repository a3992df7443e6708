/* The obvious program that geomer-calc batch is measured against: it reads
 * the same CSV (a header, then rows of the coordinate or the sides page),
 * works out the first four lists with the textbook formulas in long double
 * and prints each row as a JSON line with %.17Lg.  No checks, no settling.
 *
 *   plain_batch < rows.csv > rows.jsonl
 *   page,x1,y1,x2,y2,x3,y3      ->  {"row":1,"status":"ok","vertices":{...},...}
 *   coord,0,0,4,0,0,3
 */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Turns CSV rows on stdin into JSON lines on stdout. The header is resolved once into column
   positions; each data row then becomes three vertices, read directly or placed from three side
   lengths, and one function derives and prints everything else from those vertices. Field pointers
   refer into the single line buffer, so a row must be fully converted before the next one is read. */
enum { kMaxLine = 4096, kMaxFields = 64, kValues = 6 };

/* The order is relied on by position: 0 to 5 are coordinates, 6 to 8 sides, 9 the page. The column
   index table in main runs parallel to it. */
static const char* const kNames[kValues + 4] = {"x1", "y1", "x2", "y2", "x3", "y3", "a", "b", "c", "page"};

typedef struct {
    long double x, y;
} point;

/* Seventeen significant digits are enough to tell any two IEEE doubles apart. */
static void put_number(long double v) { printf("%.17Lg", v); }

static void put_point(point p) {
    putchar('[');
    put_number(p.x);
    putchar(',');
    put_number(p.y);
    putchar(']');
}

static point mid(point p, point q) {
    point m = {(p.x + q.x) / 2, (p.y + q.y) / 2};
    return m;
}

static long double dist(point p, point q) { return sqrtl((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y)); }

/* The foot of the perpendicular from p to the line through q and r. */
static point foot(point p, point q, point r) {
    const long double dx = r.x - q.x, dy = r.y - q.y;
    /* Position of the foot along the line: 0 at q, 1 at r, outside that range when the foot lies
       beyond the segment. For p (0, 0), q (4, 0), r (0, 3) it is 16/25 = 0.64, giving (1.44,
       1.92). */
    const long double t = ((p.x - q.x) * dx + (p.y - q.y) * dy) / (dx * dx + dy * dy);
    point f = {q.x + t * dx, q.y + t * dy};
    return f;
}

static void row(long long n, point A, point B, point C) {
    /* Each side is named after the vertex opposite it; the formulas below depend on that pairing.
       A (0, 0), B (4, 0), C (0, 3) gives a = 5, b = 3, c = 4. */
    const long double a = dist(B, C), b = dist(C, A), c = dist(A, B);
    const long double P = a + b + c, p = P / 2;
    /* Heron's formula: with sides 5, 3, 4, p = 6 and S = sqrt(6 * 1 * 3 * 2) = 6. */
    const long double S = sqrtl(p * (p - a) * (p - b) * (p - c));
    /* Law of cosines; the angles are in radians. */
    const long double angA = acosl((b * b + c * c - a * a) / (2 * b * c));
    const long double angB = acosl((a * a + c * c - b * b) / (2 * a * c));
    const long double angC = acosl((a * a + b * b - c * c) / (2 * a * b));
    const point G = {(A.x + B.x + C.x) / 3, (A.y + B.y + C.y) / 3};
    const point I = {(a * A.x + b * B.x + c * C.x) / P, (a * A.y + b * B.y + c * C.y) / P};
    /* Four times the signed area. Reversing the vertex order flips its sign and that of both
       numerators of O, so the centre stays the same. */
    const long double D = 2 * (A.x * (B.y - C.y) + B.x * (C.y - A.y) + C.x * (A.y - B.y));
    const long double sa = A.x * A.x + A.y * A.y, sb = B.x * B.x + B.y * B.y, sc = C.x * C.x + C.y * C.y;
    const point O = {(sa * (B.y - C.y) + sb * (C.y - A.y) + sc * (A.y - B.y)) / D,
                     (sa * (C.x - B.x) + sb * (A.x - C.x) + sc * (B.x - A.x)) / D};
    /* Entry i of M, m, H and h belongs to the vertex letter[i], which is what lets the print loops
       share one index. */
    const point M[3] = {mid(B, C), mid(C, A), mid(A, B)};
    const long double m[3] = {sqrtl(2 * b * b + 2 * c * c - a * a) / 2, sqrtl(2 * a * a + 2 * c * c - b * b) / 2,
                              sqrtl(2 * a * a + 2 * b * b - c * c) / 2};
    const point H[3] = {foot(A, B, C), foot(B, C, A), foot(C, A, B)};
    const long double h[3] = {2 * S / a, 2 * S / b, 2 * S / c};
    const char* const letter[3] = {"A", "B", "C"};
    int i;

    printf("{\"row\":%lld,\"status\":\"ok\",\"vertices\":{\"A\":", n);
    put_point(A);
    fputs(",\"B\":", stdout);
    put_point(B);
    fputs(",\"C\":", stdout);
    put_point(C);
    fputs("},\"sides\":{\"a\":", stdout);
    put_number(a);
    fputs(",\"b\":", stdout);
    put_number(b);
    fputs(",\"c\":", stdout);
    put_number(c);
    fputs("},\"perimeter\":", stdout);
    put_number(P);
    fputs(",\"area\":", stdout);
    put_number(S);
    fputs(",\"angles\":{\"A\":", stdout);
    put_number(angA);
    fputs(",\"B\":", stdout);
    put_number(angB);
    fputs(",\"C\":", stdout);
    put_number(angC);
    fputs("},\"centroid\":", stdout);
    put_point(G);
    fputs(",\"incircle\":{\"center\":", stdout);
    put_point(I);
    fputs(",\"radius\":", stdout);
    put_number(S / p);
    fputs("},\"circumcircle\":{\"center\":", stdout);
    put_point(O);
    fputs(",\"radius\":", stdout);
    put_number(a * b * c / (4 * S));
    fputs("},\"medians\":{", stdout);
    for (i = 0; i < 3; ++i) {
        printf("%s\"%s\":{\"foot\":", i ? "," : "", letter[i]);
        put_point(M[i]);
        fputs(",\"length\":", stdout);
        put_number(m[i]);
        putchar('}');
    }
    fputs("},\"altitudes\":{", stdout);
    for (i = 0; i < 3; ++i) {
        printf("%s\"%s\":{\"foot\":", i ? "," : "", letter[i]);
        put_point(H[i]);
        fputs(",\"length\":", stdout);
        put_number(h[i]);
        putchar('}');
    }
    fputs("}}\n", stdout);
}

/* Splits `line` at commas in place (no quotes in these rows). */
static int split(char* line, char** fields) {
    int count = 0;
    char* at = line;
    /* Without a line ending strcspn gives the full length, so this only rewrites the existing
       terminator. CRLF is cut too. */
    line[strcspn(line, "\r\n")] = '\0';
    for (;;) {
        char* comma = strchr(at, ',');
        /* Empty fields keep their place: "a,,b" gives three. Fields past kMaxFields are not stored
           or counted. */
        if (count < kMaxFields) fields[count++] = at;
        if (comma == NULL) break;
        *comma = '\0';
        at = comma + 1;
    }
    return count;
}

int main(void) {
    static char line[kMaxLine];
    char* fields[kMaxFields];
    int index[kValues + 4];
    long long n = 0;
    int i, count;

    if (fgets(line, sizeof line, stdin) == NULL) return 64;
    /* These pointers die with the next fgets, hence the lookup into index first. */
    count = split(line, fields);
    for (i = 0; i < kValues + 4; ++i) {
        int k;
        index[i] = -1;
        /* No early exit, so the last of duplicate columns wins. */
        for (k = 0; k < count; ++k)
            if (strcmp(fields[k], kNames[i]) == 0) index[i] = k;
    }
    while (fgets(line, sizeof line, stdin) != NULL) {
        long double v[kValues];
        point A, B, C;
        /* Blank lines are skipped before counting and take no row number. */
        if (line[0] == '\n' || line[0] == '\r') continue;
        count = split(line, fields);
        ++n;
        if (strcmp(fields[index[kValues + 3]], "sides") == 0) {
            const long double a = strtold(fields[index[kValues]], NULL);
            const long double b = strtold(fields[index[kValues + 1]], NULL);
            const long double c = strtold(fields[index[kValues + 2]], NULL);
            /* A sits at the origin and B on the x axis; the law of cosines gives C's x, and the
               positive root puts C above AB. Sides 5, 3, 4 give x = 0 and C (0, 3). */
            const long double x = (b * b + c * c - a * a) / (2 * c);
            A.x = 0, A.y = 0, B.x = c, B.y = 0, C.x = x, C.y = sqrtl(b * b - x * x);
        } else {
            for (i = 0; i < kValues; ++i) v[i] = strtold(fields[index[i]], NULL);
            A.x = v[0], A.y = v[1], B.x = v[2], B.y = v[3], C.x = v[4], C.y = v[5];
        }
        row(n, A, B, C);
    }
    return 0;
}
