#pragma once
// The CT-e writer: the TX2 of one CT-e from its tag queries, block by block ("incluirCTe" …
// "salvarCTe", then one block per carried document, value component, cargo quantity, insurance,
// previous document, multimodal document, complemented CT-e, toll voucher, vehicle and driver,
// each between "incluir" + group and "salvar" + group), the recipients line and the stored copy
// in korva_fis.cte.arquivo_tx2; and the envelope of a CT-e batch. The field lines follow the one
// TX2 line rule shared with the NF-e writer (AdicionarCamposTX2).
//
// The manager owns one writer and gives it its progress log. The queries stay prepared between
// CT-e and are closed after each use, also when writing fails.
#include <functional>
#include <string>

#include "edoc/tx2/tcte.h"
#include "platform/data/query.h"
#include "platform/ui/types.h"

namespace korva::edoc {

class TMontadorTX2CTe {
 public:
  TMontadorTX2CTe();
  TMontadorTX2CTe(const TMontadorTX2CTe&) = delete;
  TMontadorTX2CTe& operator=(const TMontadorTX2CTe&) = delete;

  // The manager's progress log; unassigned, nothing is logged.
  std::function<void(const std::string& texto, TColor cor)> exibirLog;

  // Writes the CT-e's TX2 into cte.CTe, sets cte.chave_acesso and stores the text in
  // arquivo_tx2. Raises "Atenção! A Chave de acesso não foi gerada corretamente!" for a CT-e
  // without key, and the queries' database errors.
  void montarTX2CTe(TCTe& cte);

  // Takes the next CT-e batch number (sequence korva_fis.sq_cte_numero_lote) and, unless the
  // company's CT-e version `versaoCteModal` is "4.00" (trimmed), writes the envelope block
  // ("incluirenviCTe", "idLote=" + number, "versao=" + the version as stored, "salvarenviCTe").
  double montarLoteCTe(StringList& lista, const std::string& versaoCteModal);

  // The groups, each appended to cte.CTe in its blocks.
  void montarInfDocCTe(TCTe& cte);
  void montarCompCTe(TCTe& cte);
  void montarInfQCTe(TCTe& cte);
  void montarSeguroCTe(TCTe& cte);
  void montarDocAnteriorCTe(TCTe& cte);
  void montarMultimodalCTe(TCTe& cte);
  void montarInfCTeCompCTe(TCTe& cte);
  void montarCompCompCTe(TCTe& cte, const Variant& idComplemento);
  void montarValePedCTe(TCTe& cte);
  void montarVeiculosCTe(TCTe& cte);
  void montarMotoristasCTe(TCTe& cte);

  // The header query of a CT-e, opened (the pre-send checks read it); the caller closes it.
  data::Query& abrirTagsCTe(int idCte);
  // The vehicles query of a CT-e, opened; the caller closes it.
  data::Query& abrirVeiculosCTe(int idCte);

 private:
  void log(const std::string& texto, TColor cor);
  std::string hashCSRTCTe(int idCte, const std::string& chave);
  // Each row of `query` (opened for the CT-e) as one block "incluir" + grupo … "salvar" + grupo.
  void blocos(TCTe& cte, data::Query& query, const std::string& grupo);
  void montarEmailCTe(TCTe& cte);
  void gravarArquivoTX2CTe(const TCTe& cte);

  data::Query Q_ParametrosCTe;
  data::Query Q_TagsCTe;
  data::Query Q_TagsCTeInfNFe;
  data::Query Q_TagsCTeInfOutros;
  data::Query Q_TagsCTeCompPrest;
  data::Query Q_TagsCTeCarga;
  data::Query Q_TagsCTeSeguro;
  data::Query Q_CTeDocAnteeriorEmissor;
  data::Query Q_CteDocAnterior;
  data::Query Q_TagsCTeDocMultimodal;
  data::Query Q_TagsCTeComplemento;
  data::Query Q_TagsCTeComplementoCompPrest;
  data::Query Q_TagsCTeValePedagio;
  data::Query Q_TagsCTeVeiculos;
  data::Query Q_TagsCTeMotoristas;
  data::Query Q_EnvEmail;
  data::Query Q_GravarArquivoTX2;
};

}  // namespace korva::edoc
