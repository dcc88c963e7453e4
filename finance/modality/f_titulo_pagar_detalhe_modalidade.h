#pragma once
// TF_Titulo_Pagar_Detalhe_Modalidade ("Modalidade de Pagamento"): the record editor of one
// payment modality row of a payable, the current row of the payable editor's
// Q_Titulo_Modalidade. The header chooses the paying bank, whose tab (a bank page) holds the
// payment kind and every datum the bank's payment file needs for it; the toolbar writes the row's
// account or PIX key back to the supplier and sets up the serial barcode reader.
#include <memory>
#include <string>
#include <vector>

#include "finance/modality/pagina_banco.h"
#include "finance/payables/codigo_barra_boleto.h"
#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/os/serial_port.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/pages.h"
#include "platform/ui/standard_controls.h"
#include "platform/ui/timer.h"

namespace korva::finance {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Titulo_Pagar_Detalhe_Modalidade, TF_DetailGrid2)

 public:
  TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* owner, TF_Titulo_Pagar_Detalhe& detalhe);
  ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

  TSpeedButton* B_AtualizaCadForn;
  TSpeedButton* B_Leitor;
  TPanel* Panel1;
  TDBEdit* DBEdit2;  // CODIGO_BANCO_MODALIDADE
  TSpeedButton* SpeedButton6;
  TSpeedButton* SpeedButton7;
  TDBText* DBText2;  // BANCO_MODALIDADE
  TPageControl* PageControl1;

  // LEIAUTE_PAGFOR of the paying bank: "CNAB 240" makes bank 237 use its CNAB 240 page.
  std::string leiaute_pagfor;
  // The supplier bank code for which the default barcode type was last looked up.
  double NovoCodBanco = 0;
  std::string V_ModalidadePagamento;
  std::string SQL_TipoDocUnb;
  std::string SQL_FilialCitiBank;

  // The payable the list has current, for the few controls bound to it.
  data::DataSource DS_TituloAtual;

  data::Query Q_ParametroPerifericos;
  data::Query Q_EmpresaLocal;
  data::Query Q_ModalidadePagFor;
  data::DataSource DS_ModalidadePagFor;
  data::Query Q_FinalidadeDocPagto;
  data::DataSource DS_FinalidadeDocPagto;
  data::Query Q_CompTipoServicoPagto;
  data::DataSource DS_CompTipoServicoPagto;
  data::Query Q_FinalidadeTedPagto;
  data::DataSource DS_FinalidadeTedPagto;

  // The serial barcode reader: the port, its packet splitter (one packet per CR LF line) and the
  // timer that polls the port on the screen's thread.
  os::SerialPort ComPortLeitor;
  os::PacketSplitter ComDataPacketLeitor{"", "\r\n"};
  TTimer* TimerLeitor;

  // The payable editor's modality row and its data source.
  data::Query& Linha() const;
  data::DataSource* Fonte() const;
  TF_Titulo_Pagar_Detalhe& Detalhe() const { return detalhe_; }
  // The payable the payables list has current.
  data::DataSet& Titulo() const;
  // The boleto split and the grid of boleto fields.
  TCodigoBarraBoleto& Boleto() { return *boleto_; }
  void SetaValorCampoBoleto(bool todosCampos) { boleto_->SetaValorCampoBoleto(todosCampos); }
  void SetarCodBarraBoleto() { boleto_->SetarCodBarraBoleto(); }

  // The page of the row's paying bank (nullptr when the module has none for it).
  TPaginaBanco* PaginaAtual() const;
  TPaginaBanco* Pagina(int codigoBanco, bool cnab240 = false) const;

  // Focuses the amount, the kind list or the boleto's barcode of the paying bank's page, when it
  // can take the focus (the payable editor's refusals of a modality row point there).
  enum class Foco { Valor, FormaLancamento, CodigoBarra };
  void FocaNaPagina(Foco foco);
  // Whether the row pays a boleto (a boleto kind of its paying bank's page) without its barcode:
  // neither the barcode nor the boleto's bank, the first part of every boleto barcode, was written
  // by the split.
  bool BoletoSemCodigoBarra() const;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void Grava() override;
  void B_GravaClick(TObject* Sender) override;
  void MostraTabBanco();
  void AjustaLayoutModalidade();
  void AtualizaModalidadeBB();
  void AbreConsultasBanco();
  void AbreLeitorCodBar();

  // The supplier bank known for the row: the stored row's, else the supplier's, else the first
  // active account of the supplier's entity (Null when none).
  Variant BancoFornecedorConhecido() const;

  // The paying bank (Panel1) and the supplier update.
  void DBEdit2Exit(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void CadastraBanco();
  void B_AtualizaCadFornClick(TObject* Sender);
  void AtualizaContaFornecedor(const Variant& fornecedor);

  // The barcode reader.
  void ComDataPacketLeitorPacket(const std::string& texto);
  void B_LeitorClick(TObject* Sender);
  void LampadasLeitor(bool conectado);

 private:
  void ConstroiCabecalho();
  void PadroesFavorecido();
  void TravaContaFavorecido(bool trava);

  TF_Titulo_Pagar_Detalhe& detalhe_;
  std::unique_ptr<TCodigoBarraBoleto> boleto_;
  std::vector<std::unique_ptr<TPaginaBanco>> paginas_;
};

}  // namespace korva::finance
