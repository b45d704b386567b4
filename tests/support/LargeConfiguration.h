#pragma once

#include <QByteArray>

// A file with every kind of scheme that normalising looks at, in the proportions that cost it
// the most: generic mouse schemes for many different applications (each folded into one per
// application), device schemes with duplicates (dropped), and ordinary application schemes.
inline QByteArray largeConfigurationText(int count)
{
    QByteArray text = "{\n  \"schemes\" : [\n";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ",\n";
        const QByteArray app = "\"com.example.app" + QByteArray::number(i % (count / 4)) + "\"";
        switch (i % 4) {
        case 0:
            text += "    { \"if\" : { \"device\" : { \"category\" : \"mouse\" }, \"app\" : " + app +
                    " }, \"buttons\" : { \"mappings\" : [ { \"button\" : 3, \"action\" : \"navigateBack\" }, "
                    "{ \"button\" : " + QByteArray::number(4 + i % 3) + ", \"action\" : \"navigateForward\" } ] } }";
            break;
        case 1:
            text += "    { \"if\" : { \"device\" : { \"vendorID\" : \"0x46d\", \"productID\" : \"0x" +
                    QByteArray::number(0xc000 + i % 5000, 16) +
                    "\" } }, \"pointer\" : { \"acceleration\" : 0.5 }, \"scrolling\" : { \"reverse\" : true } }";
            break;
        case 2:
            text += "    { \"if\" : { \"app\" : " + app +
                    " }, \"scrolling\" : { \"distance\" : \"3\", \"speed\" : 1.5 } }";
            break;
        default:
            text += "    { \"if\" : { \"device\" : { \"category\" : \"mouse\" }, \"app\" : " + app +
                    " }, \"scrolling\" : { \"smooth\" : true } }";
            break;
        }
    }
    text += "\n  ]\n}\n";
    return text;
}
