#pragma once

// The benchmark groups, registered in this order by main.
void RegisterOperations();
void RegisterDemonstrations();
