#pragma once
// Checks that guard billing steps: bank approval of boleto printing, whether a receivable's
// boleto may be printed yet, the checks of a weighing before it is tied to a load list, and
// whether an outside integration resource is configured. Each reads "Data_Base".
#include <string>

#include "platform/base/datetime.h"

namespace korva {

// True when boleto printing is approved for the account and collection species; else False,
// with a warning naming `conta` when `avisar`.
bool BoletoHomologado(const std::string& conta, bool avisar, double sequencialContaCorrente,
                      double idEspecieCobranca);

// True when the receivable's boleto may be printed now: its account and species are approved
// and its outbound note, if any, is authorised or not in normal emission. The first argument is
// not used.
bool BoletoTituloLiberado(const std::string& naoUsado, double sequencialTituloReceber);

// True when every boleto of the outbound note may be printed; every group of receivables by
// species and account is checked, so several warnings may appear.
bool BoletosNotaHomologados(double sequencialNotaSaida);

// The payables due-date release the server computes for the title, user, company, supplier and
// due date.
int LiberacaoVencimentoPagar(const std::string& numeroTitulo, const std::string& usuarioLiberado,
                             double codigoEmpresa, double codigoFornecedor,
                             TDateTime dataVencimento);

// The receivable number as the server formats it; empty when the configuration table is empty.
std::string FormataNumeroTituloReceber(const std::string& numeroTitulo,
                                       const std::string& separador, const std::string& formato,
                                       double codigoEmpresa, double parcela);

// One line per failed check of the weighing for the load list; empty when it may be used.
// Shows nothing itself.
std::string ValidaPesagem(double idPesagem, double sequencialRomaneio);

// True when the named resource of an API whose name contains `nomeApi` is configured with an
// address.
bool RecursoIntegracaoAtivo(const std::string& nomeApi, const std::string& nomeRecurso);

}  // namespace korva
