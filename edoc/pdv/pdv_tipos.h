#pragma once
// The types of the manager's point-of-sale operations: which database access the caller uses,
// the kind of document sent from a coupon, who drives the send (where its log goes), the NFC-e
// service status and one coupon as a send handles it.
#include <string>

#include "platform/base/string_list.h"

namespace korva::edoc {

// tcBDE: the module's own session ("Data_Base"); tcDBE: the point-of-sale connection.
enum class TTipoConexao { tcBDE, tcDBE };

// The document a coupon is sent as: NFC-e (the service's "nfce" paths), NF-e issued from the
// coupon ("nfe" paths) or CF-e through the point of sale's SAT device.
enum class TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };

// Who drives the operation: the point of sale itself, the manager, or a sending thread.
enum class TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };

struct TStatusNFCe {
  std::string Ambiente;  // the environment as the service names it
  std::string SitScan;
  std::string SitSefaz;
  int Modo = 0;  // 0 Normal, 1 FS-DA, 2 DPEC, 3 SCAN (the NF-e parameters reading adds 4 SVC-AN/EPEC, 5 SVC-RS)
};

// One coupon (korva_pdv.cupom) in a send.
struct TNFCe {
  double id_NFCe = 0;  // the coupon's id
  StringList NFCe;     // its TX2 lines
  std::string chave_acesso;
  std::string situacao;
  std::string descricao_situacao;
  TTipoEnvioNFCe TipoEnvio = TTipoEnvioNFCe::teNFCE;
};

}  // namespace korva::edoc
