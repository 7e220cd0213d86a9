#ifndef RADIOS_H
#define RADIOS_H

/* Both radios as the rest of the firmware sees them. */

void radios_configure(void); /* clock each configuration word in */

#endif
