/* The floor an input reader is measured against: one thread that takes a device, reads its
 * events with a blocking read and writes them as read to an output device of its own, nothing
 * else. Prints the output device's node, then runs until killed.
 *   passthrough SOURCE-DEVICE-NODE [RECORD-FILE]
 * With RECORD-FILE (made by the caller, RECORD_HEADER bytes and then room for the events), the
 * key events it wrote are also stored there as written: the count (a 64-bit number the caller
 * reads) and then the events, so that what the output carried is known however slowly its
 * readers read. */
#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>

#include <fcntl.h>
#include <linux/input.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#define RECORD_HEADER 64

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        fputs("usage: passthrough SOURCE-DEVICE-NODE [RECORD-FILE]\n", stderr);
        return 2;
    }
    uint64_t* recorded = NULL;
    struct input_event* record = NULL;
    uint64_t room = 0;
    if (argc == 3) {
        const int file = open(argv[2], O_RDWR | O_CLOEXEC);
        struct stat made;
        if (file < 0 || fstat(file, &made) != 0 || made.st_size <= RECORD_HEADER) {
            perror(argv[2]);
            return 1;
        }
        void* mapped = mmap(NULL, (size_t)made.st_size, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        if (mapped == MAP_FAILED) {
            perror(argv[2]);
            return 1;
        }
        close(file);
        recorded = (uint64_t*)mapped;
        record = (struct input_event*)((char*)mapped + RECORD_HEADER);
        room = (uint64_t)(made.st_size - RECORD_HEADER) / sizeof(struct input_event);
    }
    const int source = open(argv[1], O_RDONLY | O_CLOEXEC);
    struct libevdev* model = NULL;
    if (source < 0 || libevdev_new_from_fd(source, &model) != 0 || ioctl(source, EVIOCGRAB, 1) != 0) {
        perror(argv[1]);
        return 1;
    }
    libevdev_set_name(model, "pass-through output");
    struct libevdev_uinput* output = NULL;
    const int made = libevdev_uinput_create_from_device(model, LIBEVDEV_UINPUT_OPEN_MANAGED, &output);
    if (made != 0) {
        fprintf(stderr, "cannot make the output device: %s\n", strerror(-made));
        return 1;
    }
    const int out = libevdev_uinput_get_fd(output);
    const char* node = libevdev_uinput_get_devnode(output);
    if (!node) {
        fputs("the output device has no node\n", stderr);
        return 1;
    }
    printf("%s\n", node);
    fflush(stdout);
    struct input_event events[64];
    uint64_t count = 0;
    for (;;) {
        const ssize_t got = read(source, events, sizeof events);
        if (got <= 0)
            return 1;
        if (write(out, events, (size_t)got) != got)
            return 1;
        if (!recorded)
            continue;
        for (size_t i = 0; i < (size_t)got / sizeof(struct input_event) && count < room; ++i)
            if (events[i].type == EV_KEY)
                record[count++] = events[i];
        __atomic_store_n(recorded, count, __ATOMIC_RELEASE);
    }
}
