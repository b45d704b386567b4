/* The floor an input reader is measured against: one thread that takes a device, reads its
 * events with a blocking read and writes them as read to an output device of its own, nothing
 * else. Prints the output device's node, then runs until killed.
 *   passthrough SOURCE-DEVICE-NODE */
#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>

#include <fcntl.h>
#include <linux/input.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fputs("usage: passthrough SOURCE-DEVICE-NODE\n", stderr);
        return 2;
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
    for (;;) {
        const ssize_t got = read(source, events, sizeof events);
        if (got <= 0)
            return 1;
        if (write(out, events, (size_t)got) != got)
            return 1;
    }
}
