#pragma once
// The MDF-e writer: the TX2 of one cargo manifest (layout 3.00, road modal) from its tag queries,
// block by block ("incluirenviMDFe" with the batch number and version and the header fields, the
// loading towns, route states, unloading towns with the documents unloaded in each, seals, the
// road modal with its CIOT, drivers, trailers, toll vouchers and contracting parties, insurances
// with their endorsements, freight payments with their components and instalments), and the
// stored copy in korva_fis.mdfe.arquivo_tx2. The field lines follow the one TX2 line rule shared
// with the NF-e and CT-e writers (AdicionarCamposTX2); the blocks that follow technical notes
// write their fields only while the note is in force.
//
// The manager owns one writer and gives it the environment label of its status panel. The queries
// stay prepared between manifests and are closed after each use, also when writing fails.
#include <string>

#include "edoc/tx2/tmdfe.h"
#include "platform/base/datetime.h"
#include "platform/data/query.h"

namespace korva::edoc {

class TMontadorTX2MDFe {
 public:
  TMontadorTX2MDFe();
  TMontadorTX2MDFe(const TMontadorTX2MDFe&) = delete;
  TMontadorTX2MDFe& operator=(const TMontadorTX2MDFe&) = delete;

  // The caption of the manager's environment label (lblAmbiente); empty until the MDF-e status
  // was queried, when the technical notes are read for production ("P").
  std::string ambiente;

  // Writes the manifest's TX2 into mdfe.MDFe, sets mdfe.chave_acesso and stores the text.
  // Raises "Atenção! A Chave de acesso não foi gerada corretamente!" for a manifest without key,
  // and the queries' database errors.
  void montarTX2MDFe(TMDFe& mdfe, double lote);
  // The next MDF-e batch number (sequence korva_fis.sq_mdfe_numero_lote).
  static double gerarNumeroLoteMDFe();
  // korva_fis.mdfe.arquivo_tx2 := the manifest's text, committed; a failure is ignored (the send
  // goes on).
  void gravarTX2MDFe(const TMDFe& mdfe);

  // 1 while the technical note is in force for the manifest's company, model and environment:
  // its date is later than 01/01/2021 and not later than the server's time; else 0.
  int notaTecnicaVigenteMDFe(const std::string& codigo, double versao, int id_mdfe);
  TDateTime dataVigenciaNotaTecnicaMDFe(const std::string& codigo, double versao, int id_mdfe);
  bool empresaModeloMDFe(int id_mdfe, int& empresa, std::string& modelo);

 private:
  std::string hashCSRTMDFe(int id_mdfe);
  // Each row of `query` as one block opening … closing.
  void blocos(TMDFe& mdfe, data::Query& query, const std::string& abertura, const std::string& fechamento);
  void abrir(data::Query& query, int id_mdfe);

  data::Query Q_ParametrosMDFe;
  data::Query Q_EmpresaModeloMDFe;
  data::Query Q_TagsMDFe;
  data::Query Q_TagsMDFeMunicipioCarregamento;
  data::Query Q_TagsMDFePercurso;
  data::Query Q_TagsMunicipioDescarga;
  data::Query Q_TagsMDFeCTe;
  data::Query Q_TagsMDFeCT;
  data::Query Q_TagsMDFeNFe;
  data::Query Q_TagsMDFeNF;
  data::Query Q_TagsMDFeLacre;
  data::Query Q_TagsMDFeModalRodoviario;
  data::Query Q_TagsMDFeCiotRodoviario;
  data::Query Q_TagsMDFeCondutor;
  data::Query Q_TagsMDFeReboque;
  data::Query Q_TagsMDFeValePedagio;
  data::Query Q_TagsMDFeContratante;
  data::Query Q_TagsMDFeSeguro;
  data::Query Q_TagsMDFeAverbacao;
  data::Query Q_TagsMDFeInfPag;
  data::Query Q_TagsMDFeComp;
  data::Query Q_TagsMDFeInfPrazo;
  data::Query Q_GravarTX2MDFe;
  // The notes' flags of the manifest being written.
  int nt2021001_ = 0, nt2021002_ = 0, nt2022001_ = 0;
};

}  // namespace korva::edoc
