// The load list's transport data on its detail form: the carrier with its CT-e order controls and
// the cargo-manifest gate, the vehicle with its plate and standard crew, the driver, deliverers and
// delivery sector, the plate mask by state, and the "Produto Predominante" sub-tab (cargo type,
// predominant product with its NCM and GTIN, start and end postal codes). Every value goes into the
// invoicing screen's load-list row, which the form's save stores.
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "invoicing/detalhe_romaneio/consultas.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_controles.h"
#include "invoicing/detalhe_romaneio/detalhe_romaneio_transporte_queries.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_montagem_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

using detalhe::BotaoPesquisa;
using detalhe::Campo;
using detalhe::Rotulo;

namespace {

// Writes a load-list column, putting the row into edit when needed.
void Define(data::Query& romaneio, const std::string& campo, const Variant& valor) {
  if (!EmEdicao(romaneio)) romaneio.Edit();
  romaneio.FieldByName(campo).SetValue(valor);
}

// A product code as the product table keeps it (the form handles codes as numbers).
Variant TextoCodigo(double codigo) { return Variant(FormatFloat("0", codigo)); }

// The first-generation search on a statement with :wordsearch; the chosen row's column 2.
Variant PesquisaPalavra(const char* sql) {
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  return F_PesquisaGlobal->Open();
}

Variant Pesquisa5(const char* sql, int resultado, int coluna, int operador) {
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  return F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, pgWordSearch);
}

[[noreturn]] void RecusaNoCampo(const std::string& mensagem, TMsgDlgType tipo, TWinControl* campo) {
  MessageDlg(mensagem, tipo, {mbOK});
  if (campo != nullptr && campo->CanFocus()) campo->SetFocus();
  Abort();
}

}  // namespace

void TF_Faturamento_Detalhe_Romaneio::construirProdutoPredominante() {
  data::DataSource* romaneio = F_Faturamento != nullptr ? &F_Faturamento->DS_Romaneio : nullptr;
  TTabSheet* pagina = tbsProdutoPredominante;
  Rotulo(*this, "lblTipoCarga", pagina, "Tipo Carga");
  DBLKTipoCarga = Campo<TDBLookupComboBox>(*this, "DBLKTipoCarga", pagina, "TIPO_CARGA", romaneio);
  DBLKTipoCarga->ListSource = &DS_TipoCarga;
  DBLKTipoCarga->KeyField = "Código";
  DBLKTipoCarga->ListField = "Descrição";
  Rotulo(*this, "lblProdPredominante", pagina, "Produto Predominante");
  DBEProdPredominante = Campo<TDBEdit>(*this, "DBEProdPredominante", pagina, "CODIGO_PRODUTO", romaneio);
  DBEProdPredominante->OnExit = [this](TObject* sender) { DBEProdPredominanteExit(sender); };
  B_ProdPredominante = BotaoPesquisa(*this, "B_ProdPredominante", pagina, "Pesquisa Produtos");
  B_ProdPredominante->OnClick = [this](TObject* sender) { B_ProdPredominanteClick(sender); };
  DBText_DescProduto = Campo<TDBText>(*this, "DBText_DescProduto", pagina, "DESC_PRODUTO", romaneio);
  Rotulo(*this, "lblNCM", pagina, "NCM");
  LBL_NCM = Rotulo(*this, "LBL_NCM", pagina, "-");
  Rotulo(*this, "lblGTIN", pagina, "GTIN");
  LBL_GTIN = Rotulo(*this, "LBL_GTIN", pagina, "-");
  Rotulo(*this, "lblCEPInicial", pagina, "CEP Inicial");
  DBE_CEPInicial = Campo<TDBEdit>(*this, "DBE_CEPInicial", pagina, "CEP_INICIAL", romaneio);
  DBE_CEPInicial->OnExit = [this](TObject* sender) { DBE_CEPInicialExit(sender); };
  B_CEPInicial = BotaoPesquisa(*this, "B_CEPInicial", pagina, "Pesquisa CEP");
  B_CEPInicial->OnClick = [this](TObject* sender) { B_CEPInicialClick(sender); };
  Rotulo(*this, "lblCEPFinal", pagina, "CEP Final");
  DBE_CEPFinal = Campo<TDBEdit>(*this, "DBE_CEPFinal", pagina, "CEP_FINAL", romaneio);
  DBE_CEPFinal->OnExit = [this](TObject* sender) { DBE_CEPFinalExit(sender); };
  B_CEPFinal = BotaoPesquisa(*this, "B_CEPFinal", pagina, "Pesquisa CEP");
  B_CEPFinal->OnClick = [this](TObject* sender) { B_CEPFinalClick(sender); };

  Q_TipoCarga.Name = "Q_TipoCarga";
  Q_TipoCarga.SQL.SetText(kSqlTipoCarga);
  DS_TipoCarga.SetDataSet(&Q_TipoCarga);
}

// --- searches ---

void TF_Faturamento_Detalhe_Romaneio::PesquisaCampo(TDBEdit* edit, const std::function<Variant()>& pesquisa) {
  if (edit->CanFocus()) edit->SetFocus();
  const Variant escolhido = pesquisa();
  if (VarIsNull(escolhido)) return;
  Define(Romaneio(), edit->DataField(), escolhido);
  if (edit->OnExit) edit->OnExit(edit);
}

void TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick(TObject* /*Sender*/) {
  PesquisaCampo(DBEdit2, [] { return Pesquisa5(kSqlPesquisaTransportadoraDetalhe, 2, 1, 3); });
}

void TF_Faturamento_Detalhe_Romaneio::b_veiculoClick(TObject* /*Sender*/) {
  PesquisaCampo(DBEdit7, [] { return Pesquisa5(kSqlPesquisaVeiculo, 2, 1, 3); });
}

void TF_Faturamento_Detalhe_Romaneio::b_motoristaClick(TObject* /*Sender*/) {
  PesquisaCampo(DBEdit8, [] { return PesquisaPalavra(kSqlPesquisaFuncionario); });
}

void TF_Faturamento_Detalhe_Romaneio::b_entregadorClick(TObject* /*Sender*/) {
  PesquisaCampo(DBEdit9, [] { return PesquisaPalavra(kSqlPesquisaFuncionario); });
}

void TF_Faturamento_Detalhe_Romaneio::b_entregador2Click(TObject* /*Sender*/) {
  PesquisaCampo(DBE_Entregador2, [] { return PesquisaPalavra(kSqlPesquisaFuncionario); });
}

void TF_Faturamento_Detalhe_Romaneio::b_setor_entregaClick(TObject* /*Sender*/) {
  PesquisaCampo(DBEdit15, [] { return PesquisaPalavra(kSqlPesquisaSetorEntrega); });
}

void TF_Faturamento_Detalhe_Romaneio::B_ProdPredominanteClick(TObject* /*Sender*/) {
  const Variant codigo = Pesquisa5(kSqlPesquisaProdutoPredominante, 1, 2, 1);
  if (VarIsNull(codigo)) return;
  data::Query& romaneio = Romaneio();
  Define(romaneio, "CODIGO_PRODUTO", codigo);
  Define(romaneio, "SQ_PRODUTO_PREDOMINANTE",
         BuscaValor("korva_ven.produto", "sequencial_produto", "codigo_produto", "", codigo));
  DBEProdPredominanteExit(DBEProdPredominante);
}

void TF_Faturamento_Detalhe_Romaneio::B_CEPInicialClick(TObject* /*Sender*/) {
  const Variant cep = Pesquisa5(kSqlPesquisaCep, 1, 1, 1);
  if (VarIsNull(cep)) return;
  Define(Romaneio(), "CEP_INICIAL", cep);
  DBE_CEPInicialExit(DBE_CEPInicial);
}

void TF_Faturamento_Detalhe_Romaneio::B_CEPFinalClick(TObject* /*Sender*/) {
  const Variant cep = Pesquisa5(kSqlPesquisaCep, 1, 1, 1);
  if (VarIsNull(cep)) return;
  Define(Romaneio(), "CEP_FINAL", cep);
  DBE_CEPFinalExit(DBE_CEPFinal);
}

// --- the carrier ---

void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool visivel) {
  lblPedidoCTe->Visible = visivel;
  edtPedidoCTe->Visible = visivel;
  btnPesquisaPedidoCTe->Visible = visivel;
}

bool TF_Faturamento_Detalhe_Romaneio::TransportadoraGeraMDFe(double codigo_empresa, double sequencial_transportadora) {
  const Variant propria = ValorConsulta(
      "SELECT DECODE(NVL(t.mdfe_gerar, 0) + NVL(t.gera_mdfe_automatico, 0), 2, 1, 0) FROM korva_ven.transportadora t "
      "WHERE t.sequencial_transportadora = :t",
      {{"T", Variant(sequencial_transportadora)}});
  if (NumeroOuZero(propria) == 1) return true;
  if (codigo_empresa <= 0) return false;
  const Variant daEmpresa = ValorConsulta(
      "SELECT MAX(DECODE(NVL(t.mdfe_gerar, 0) + NVL(t.gera_mdfe_automatico, 0), 2, 1, 0)) "
      "FROM korva_ven.transportadora t, korva_fis.empresa e "
      "WHERE e.codigo_empresa = :empresa AND t.cgc = e.cgc",
      {{"EMPRESA", Variant(codigo_empresa)}});
  return NumeroOuZero(daEmpresa) == 1;
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(TObject* /*Sender*/) {
  data::Query& romaneio = Romaneio();
  const Variant transportadora = romaneio.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsVariant();
  const auto semTransportadora = [&] {
    if (EmEdicao(romaneio)) {
      romaneio.FieldByName("RAZAO_SOCIAL").Clear();
      romaneio.FieldByName("ID_CTE_PEDIDO").Clear();
    }
    ExibePedidoCTe(false);
  };
  if (VarIsNull(transportadora)) {
    semTransportadora();
  } else {
    data::Query carrier;
    AbreConsulta(carrier, kSqlTransportadoraRomaneio, {{"SEQUENCIAL_TRANSPORTADORA", transportadora}});
    if (carrier.IsEmpty()) {
      semTransportadora();
    } else {
      if (EmEdicao(romaneio)) romaneio.FieldByName("RAZAO_SOCIAL").SetValue(carrier.FieldByName("RAZAO_SOCIAL").AsVariant());
      if (EntidadeAtiva(Valor(carrier, "ID_ENTIDADE")) == 0)
        RecusaNoCampo("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
                      mtError, DBEdit2);
      ExibePedidoCTe(carrier.FieldByName("GERAR_CONHECIMENTO_TRANSPORTE").AsInteger() == 1);
    }
  }
  tbsTransporte->TabVisible =
      !VarIsNull(transportadora) && TransportadoraGeraMDFe(Valor(romaneio, "CODIGO_EMPRESA"), NumeroOuZero(transportadora));
  bool algumaPagina = false;
  for (int i = 0; i < PageControl1->PageCount(); ++i) algumaPagina = algumaPagina || PageControl1->Pages(i)->TabVisible;
  PageControl1->Visible = algumaPagina;
  AjustaAlturaForm();
  if (!Q_TipoCarga.Active()) Q_TipoCarga.Open();
  if (tbsTransporte->TabVisible) PreencheDadosTransporte();
  AtualizaValoresTela();
}

// --- the vehicle and its crew ---

void TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit(TObject* /*Sender*/) {
  data::Query& romaneio = Romaneio();
  const data::Field& codigo = romaneio.FieldByName("CODIGO_VEICULO");
  if (Trim(DBEdit7->Text()).empty() || codigo.IsNull()) {
    if (EmEdicao(romaneio)) romaneio.FieldByName("VEICULO_DESCRICAO").Clear();
    AtualizaValoresTela();
    return;
  }
  if (codigo.AsFloat() != vCodigoVeiculoOld) {
    vCodigoVeiculoOld = codigo.AsFloat();
    data::Query veiculo;
    AbreConsulta(veiculo, kSqlVeiculoRomaneio, {{"CODIGO_EQUIPAMENTO", Variant(static_cast<int64_t>(Trunc(codigo.AsFloat())))}});
    if (veiculo.IsEmpty()) Recusa("Atenção! Veículo não localizado. Verifique!", mtWarning);
    if (veiculo.FieldByName("ATIVO_INATIVO").AsString() != "A")
      Recusa("Atenção! Veículo encontra-se Inativo no sistema. Verifique!", mtWarning);
    Define(romaneio, "VEICULO_DESCRICAO", veiculo.FieldByName("DESCRICAO").AsVariant());
    Define(romaneio, "CAPACIDADE_CARGA", veiculo.FieldByName("CAPACIDADE_CARGA").AsVariant());
    if (codigo.AsFloat() > 0) {
      DBText_CapacidadeCarga->Visible = true;
      DBText_CapacidadeKg->Visible = false;
    }
    edtValorFreteTabelaExit(edtValorFreteTabela);
    if (DBEdit8->CanFocus()) DBEdit8->SetFocus();
  }
  if (Trim(DBEdit8->Text()).empty() && Trim(DBEdit9->Text()).empty()) PreencheTripulacaoVeiculo();
  AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::PreencheTripulacaoVeiculo() {
  data::Query& romaneio = Romaneio();
  const Variant veiculo = Variant(StrToFloatDef(Trim(DBEdit7->Text()), NumeroOuZero(romaneio.FieldByName("CODIGO_VEICULO").AsVariant())));
  const auto le = [&veiculo](data::Query& query, int comEntregador) {
    AbreConsulta(query, kSqlTripulacaoVeiculo, {{"CODIGO_EQUIPAMENTO", veiculo}, {"COM_ENTREGADOR", Variant(comEntregador)}});
  };
  data::Query tripulacao;
  le(tripulacao, 1);
  const double motorista = tripulacao.IsEmpty() ? 0 : Valor(tripulacao, "CODIGO_MOTORISTA");
  const double entregador = tripulacao.IsEmpty() ? 0 : Valor(tripulacao, "CODIGO_ENTREGADOR");
  const auto placaQuandoVazia = [&](const Variant& placa) {
    if (Trim(romaneio.FieldByName("PLACA_VEICULO").AsString()).empty()) Define(romaneio, "PLACA_VEICULO", placa);
  };
  if (motorista > 0 && entregador == 0) {
    data::Query soMotorista;
    le(soMotorista, 0);
    Define(romaneio, "CODIGO_MOTORISTA", soMotorista.FieldByName("CODIGO_MOTORISTA").AsVariant());
    DBEdit8Exit(DBEdit8);
    Define(romaneio, "CODIGO_ENTREGADOR", Variant::Null());
    DBEdit9Exit(DBEdit9);
    Define(romaneio, "ENTREGADOR_NOME", Variant::Null());
    placaQuandoVazia(soMotorista.FieldByName("PLACA").AsVariant());
  } else if (motorista != 0 || entregador != 0) {
    Define(romaneio, "CODIGO_MOTORISTA", Variant(motorista));
    DBEdit8Exit(DBEdit8);
    Define(romaneio, "CODIGO_ENTREGADOR", Variant(entregador));
    DBEdit9Exit(DBEdit9);
    placaQuandoVazia(tripulacao.FieldByName("PLACA").AsVariant());
  } else {
    data::Query equipamento;
    AbreConsulta(equipamento, kSqlVeiculoRomaneio, {{"CODIGO_EQUIPAMENTO", veiculo}});
    for (const char* campo : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "MOTORISTA_NOME", "ENTREGADOR_NOME"})
      Define(romaneio, campo, Variant::Null());
    if (!equipamento.IsEmpty()) placaQuandoVazia(equipamento.FieldByName("PLACA").AsVariant());
  }
}

// --- driver, deliverers and delivery sector ---

void TF_Faturamento_Detalhe_Romaneio::FuncionarioExit(TDBEdit* edit, const char* campoNome, const std::string& mensagem) {
  data::Query& romaneio = Romaneio();
  const Variant codigo = romaneio.FieldByName(edit->DataField()).AsVariant();
  const Variant nome = VarIsNull(codigo) ? Variant() : BuscaValor("korva_rh.funcionario", "nome", "codigo_funcionario", "", codigo);
  Define(romaneio, campoNome, nome);
  if (VarToStr(nome).empty()) return;
  const Variant entidade = BuscaValor("korva_rh.funcionario", "id_entidade", "codigo_funcionario", "", codigo);
  if (EntidadeAtiva(NumeroOuZero(entidade)) == 0) RecusaNoCampo(mensagem, mtError, edit);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit(TObject* /*Sender*/) {
  FuncionarioExit(DBEdit8, "MOTORISTA_NOME",
                  "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit(TObject* /*Sender*/) {
  FuncionarioExit(DBEdit9, "ENTREGADOR_NOME",
                  "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
}

void TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit(TObject* /*Sender*/) {
  FuncionarioExit(DBE_Entregador2, "ENTREGADOR_NOME2",
                  "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit(TObject* /*Sender*/) {
  data::Query& romaneio = Romaneio();
  if (romaneio.State() == data::dsEdit) {
    data::Query setor;
    AbreConsulta(setor, kSqlSetorEntrega,
                 {{"CODIGO_SETOR_ENTREGA", romaneio.FieldByName("CODIGO_SETOR_ENTREGA").AsVariant()}});
    romaneio.FieldByName("DESCRICAO_SETOR_ENTREGA")
        .SetValue(setor.IsEmpty() ? Variant::Null() : setor.FieldByName("DESCRICAO").AsVariant());
    romaneio.FieldByName("ID_SETOR_ENTREGA")
        .SetValue(setor.IsEmpty() ? Variant::Null() : setor.FieldByName("ID_SETOR_ENTREGA").AsVariant());
  }
  AtualizaValoresTela();
}

// --- the plate ---

void TF_Faturamento_Detalhe_Romaneio::MascaraPlaca(const std::string& UF, std::string& mascara) {
  static const char* const kUFs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                                     "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
  for (const char* uf : kUFs) {
    if (UF == uf) {
      mascara = "lll 9a99";
      return;
    }
  }
  mascara = "lll9a99";
}

void TF_Faturamento_Detalhe_Romaneio::cmbUFExit(TObject* /*Sender*/) {
  if (v_pedido_exportacao) return;  // export loads take their plates without masks
  std::string mascara;
  MascaraPlaca(Romaneio().FieldByName("UF_PLACA").AsString(), mascara);
  Romaneio().FieldByName("PLACA_VEICULO").EditMask = mascara;
}

// --- the cargo-manifest data ---

void TF_Faturamento_Detalhe_Romaneio::BuscaNCMProduto(std::string& ncm, double codigo_produto) {
  ncm = VarToStr(ValorConsulta(kSqlNCMProduto, {{"CODIGO_PRODUTO", TextoCodigo(codigo_produto)}}));
}

void TF_Faturamento_Detalhe_Romaneio::BuscaGTINProduto(std::string& gtin, double codigo_produto, double codigo_empresa) {
  gtin = VarToStr(ValorConsulta(kSqlGTINProduto, {{"CODIGO_PRODUTO", TextoCodigo(codigo_produto)},
                                                  {"CODIGO_EMPRESA", Variant(codigo_empresa)}}));
}

void TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit(TObject* /*Sender*/) {
  data::Query& romaneio = Romaneio();
  const Variant codigo = romaneio.FieldByName("CODIGO_PRODUTO").AsVariant();
  if (VarIsNull(codigo)) return;
  const Variant descricao = BuscaValor("korva_ven.produto", "descricao", "codigo_produto", "", codigo);
  if (VarIsNull(descricao)) {
    MessageDlg("Produto não encontrado. Por favor, verifique!", mtError, {mbOK});
    Define(romaneio, "CODIGO_PRODUTO", Variant::Null());
    Define(romaneio, "DESC_PRODUTO", Variant::Null());
    LBL_NCM->Caption = "-";
    LBL_GTIN->Caption = "";
    if (DBEProdPredominante->CanFocus()) DBEProdPredominante->SetFocus();
    Abort();
  }
  Define(romaneio, "DESC_PRODUTO", descricao);
  Define(romaneio, "SQ_PRODUTO_PREDOMINANTE",
         BuscaValor("korva_ven.produto", "sequencial_produto", "codigo_produto", "", codigo));
  const double produto = StrToFloatDef(Trim(VarToStr(codigo)), 0);
  std::string ncm, gtin;
  BuscaNCMProduto(ncm, produto);
  BuscaGTINProduto(gtin, produto, Valor(Faturamento().Q_Empresa, "CODIGO_EMPRESA"));
  LBL_NCM->Caption = ncm;
  LBL_GTIN->Caption = gtin;
}

namespace {

void CepExit(data::Query& romaneio, const char* campo, TDBEdit* edit) {
  const Variant cep = romaneio.FieldByName(campo).AsVariant();
  if (VarIsNull(cep)) return;
  if (!VarIsNull(BuscaValor("korva_fin.cep", "cep", "cep", "", cep))) return;
  MessageDlg("CEP Inexistente. Por Favor, verifique!", mtError, {mbOK});
  Define(romaneio, campo, Variant::Null());
  if (edit->CanFocus()) edit->SetFocus();
  Abort();
}

}  // namespace

void TF_Faturamento_Detalhe_Romaneio::DBE_CEPInicialExit(TObject* /*Sender*/) {
  CepExit(Romaneio(), "CEP_INICIAL", DBE_CEPInicial);
}

void TF_Faturamento_Detalhe_Romaneio::DBE_CEPFinalExit(TObject* /*Sender*/) { CepExit(Romaneio(), "CEP_FINAL", DBE_CEPFinal); }

void TF_Faturamento_Detalhe_Romaneio::PreencheDadosTransporte() {
  TF_Faturamento& faturamento = Faturamento();
  data::Query& romaneio = Romaneio();
  const data::Query& parametros = faturamento.Q_Parametros;
  const auto parametro = [&](const char* campo) {
    return parametros.Active() && !parametros.IsEmpty() ? Trim(parametros.FieldByName(campo).AsString()) : std::string();
  };
  const auto vazio = [&](const char* campo) { return Trim(romaneio.FieldByName(campo).AsString()).empty(); };

  if (!parametro("TIPO_CARGA").empty() && vazio("TIPO_CARGA")) {
    if (!Q_TipoCarga.Active()) Q_TipoCarga.Open();
    Define(romaneio, "TIPO_CARGA", Variant(parametro("TIPO_CARGA")));
  }
  if (!parametro("SEQ_PRODUTO_PREDOMINANTE").empty() && vazio("CODIGO_PRODUTO")) {
    const Variant produto = parametros.FieldByName("SEQ_PRODUTO_PREDOMINANTE").AsVariant();
    Define(romaneio, "CODIGO_PRODUTO",
           BuscaValor("korva_ven.produto", "codigo_produto", "sequencial_produto", "", produto));
    Define(romaneio, "SQ_PRODUTO_PREDOMINANTE", produto);
    DBEProdPredominanteExit(DBEProdPredominante);
  }
  if (parametro("PREENCHER_CEP_AUTOMATICAMENTE") == "1") {
    if (!vazio("PRODUTO_PREDOMINANTE_CEP") && vazio("CEP_INICIAL"))
      Define(romaneio, "CEP_INICIAL", romaneio.FieldByName("PRODUTO_PREDOMINANTE_CEP").AsVariant());
    if (vazio("CEP_FINAL")) {
      const Variant cep = ValorConsulta(kSqlCepPrimeiroCliente,
                                        {{"SEQUENCIAL_ROMANEIO", romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
      if (!VarIsNull(cep)) Define(romaneio, "CEP_FINAL", cep);
    }
  }
}

}  // namespace korva::invoicing
