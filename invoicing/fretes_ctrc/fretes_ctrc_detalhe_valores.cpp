// The freight-bill editor: the vehicle, the cargo nature with the CFOP of the states, the freight
// value with its ICMS and totals, the standard observations and the notes the bill carries.
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "invoicing/fretes_ctrc/f_frete_ctrc_nota.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

bool Zero(const Variant& valor) { return valor.IsNullOrEmpty() || valor.AsDouble() == 0; }
double Numero(const data::Field& campo) { return campo.IsNull() ? 0.0 : campo.AsFloat(); }

void Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

void EmEdicao(data::Query& frete) {
  if (frete.State() == data::dsBrowse) frete.Edit();
}

// Round to `casas` decimals, exact halves to the even neighbour.
double ArredondaPar(double valor, int casas) {
  double escala = 1;
  for (int i = 0; i < casas; ++i) escala *= 10;
  return static_cast<double>(Round(valor * escala)) / escala;
}

}  // namespace

// --- vehicle ---

void TF_Fretes_CTRC_Detalhe::HabilitaBotoesVeiculo(bool Habilita) {
  for (TDBEdit* campo : {DBEdit13, DBEdit14, DBEdit9, DBEdit15}) {
    campo->Enabled = Habilita;
    campo->Color = Habilita ? clWindow : clBtnFace;
  }
  SpeedButton3->Enabled = Habilita;
  // The plate's town stays editable either way.
  DBEdit8->Enabled = true;
  DBEdit8->Color = clWindow;
  b_Cidade_Veiculo->Enabled = true;
}

void TF_Fretes_CTRC_Detalhe::DBEdit22Exit(TObject* /*Sender*/) {
  data::Query& frete = Frete();
  const Variant veiculo = frete.FieldByName("CODIGO_VEICULO").Value();
  if (Zero(veiculo)) {
    HabilitaBotoesVeiculo(true);
    return;
  }
  const Variant descricao =
      ValorSQL("SELECT SUBSTR(korva_fro.descricao_equipamento(:codigo), 1, 30) FROM dual", {{"codigo", veiculo}});
  if (descricao.IsNullOrEmpty()) {
    MessageDlg("O veículo informado não existe cadastrado no módulo patrimonial!", mtError, {mbOK});
    HabilitaBotoesVeiculo(true);
    Foca(DBEdit22);
    Abort();
  }
  EmEdicao(frete);
  frete.FieldByName("DESCRICAO_VEICULO").SetValue(descricao);
  Foca(DBEdit8);
  auto veiculoRow = ConsultaSQL(
      "SELECT SUBSTR(m.descricao, 1, 15) marca, e.numero_placa, e.uf_placa, e.placa_carreta "
      "  FROM korva_fro.equipamento e, korva_fro.marca m "
      " WHERE e.codigo_equipamento = :codigo AND m.codigo_marca (+) = e.codigo_marca",
      {{"codigo", veiculo}});
  if (!veiculoRow->IsEmpty()) {
    frete.FieldByName("MARCA_VEICULO").SetValue(veiculoRow->FieldByName("MARCA").Value());
    frete.FieldByName("PLACA").SetValue(veiculoRow->FieldByName("NUMERO_PLACA").Value());
    frete.FieldByName("UF_PLACA_V").SetValue(veiculoRow->FieldByName("UF_PLACA").Value());
    frete.FieldByName("PLACA_CARRETA").SetValue(veiculoRow->FieldByName("PLACA_CARRETA").Value());
  }
  HabilitaBotoesVeiculo(false);
}

// --- cargo nature and CFOP ---

void TF_Fretes_CTRC_Detalhe::DBNumEdit9Exit(TObject* /*Sender*/) {
  data::Query& frete = Frete();
  v_new_natureza_carga = frete.FieldByName("ID_NATUREZA_CARGA").Value();
  if (v_new_natureza_carga.IsNullOrEmpty()) {
    MessageDlg("A Natureza da Carga é de preenchimento Obrigatório!", mtInformation, {mbOK});
    Foca(DBNumEdit9);
    Abort();
  }
  LabelNaturezaCarga->Caption =
      VarToStr(BuscaValor("korva_pec.natureza_carga", "DESCRICAO", "ID_NATUREZA_CARGA", "", v_new_natureza_carga));
  const auto texto = [](const Variant& v) { return v.IsNullOrEmpty() ? std::string() : VarToStr(v); };
  if (texto(v_new_natureza_carga) == texto(v_old_natureza_carga)) return;
  Frete_Natureza_Operacao(frete.FieldByName("QUEMPAGA").IsNull() ? -1 : frete.FieldByName("QUEMPAGA").AsInteger(),
                          LabelUFRemetente->Caption, frete.FieldByName("UF_DESTINATARIO").AsString());
}

bool TF_Fretes_CTRC_Detalhe::Frete_Natureza_Operacao(int QuemPaga, const std::string& UFRemetente,
                                                     const std::string& UFDestinatario) {
  const std::string remetente = Trim(UFRemetente), destinatario = Trim(UFDestinatario);
  if (remetente.empty() || remetente == "-") {
    ShowMessage("U.F. do Remetente inexistente ou não Informado!");
    return false;
  }
  if (destinatario.empty() || destinatario == "-") {
    ShowMessage("U.F. do Destinatário inexistente ou não Informado!");
    return false;
  }
  if (QuemPaga < 0 || QuemPaga > 3) {
    ShowMessage("Tipo de Frete(Pago/A Pagar) não Informado!");
    return false;
  }
  ReabreCom(Q_NaturezaOperacaoFrete, {{"UF_REMETENTE", Variant(remetente)}, {"UF_DESTINATARIO", Variant(destinatario)}});
  if (Q_NaturezaOperacaoFrete.IsEmpty()) return true;
  data::Query& frete = Frete();
  EmEdicao(frete);
  const double cfop = Q_NaturezaOperacaoFrete.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat();
  frete.FieldByName("CODIGO_NATUREZA_OPERACAO")
      .SetAsString(FormatFloat(cfop == static_cast<double>(Trunc(cfop)) ? "0000" : "0000.0", cfop));
  return true;
}

// --- freight value ---

void TF_Fretes_CTRC_Detalhe::DBNumEdit7Enter(TObject* /*Sender*/) {
  v_old_id_preco_frete = Frete().FieldByName("ID_PRECO_FRETE").Value();
}

void TF_Fretes_CTRC_Detalhe::DBNumEdit7Exit(TObject* /*Sender*/) {
  data::Query& frete = Frete();
  const Variant preco = frete.FieldByName("ID_PRECO_FRETE").Value();
  if (Zero(preco)) {
    Valor_Frete = 0;
    InicForm = false;
    return;
  }
  const Variant empresa(lista_.EmpresaSelecionada());
  ReabreCom(Q_PrecoFrete, {{"ID_PRECO_FRETE", preco}, {"CODIGO_EMPRESA", empresa}});
  if (Q_PrecoFrete.IsEmpty()) {
    InicForm = false;
    MessageDlg("Código preço frete inválido", mtError, {mbOK});
    Foca(DBNumEdit7);
    EmEdicao(frete);
    frete.FieldByName("ID_PRECO_FRETE").Clear();
    Abort();
  }
  Valor_Frete = Q_PrecoFrete.FieldByName("VALOR_FRETE").AsFloat();
  LabelPrecoFrete->Caption = VarToStr(BuscaValor("korva_pec.preco_frete", "COMPLEMENTO_CIDADE", "ID_PRECO_FRETE",
                                                 "CODIGO_EMPRESA = " + FormatFloat("0", empresa.AsDouble()), preco));
  EmEdicao(frete);
  frete.FieldByName("TIPO_PRECO").SetValue(Q_PrecoFrete.FieldByName("TIPO_FRETE").Value());
  const auto texto = [](const Variant& v) { return v.IsNullOrEmpty() ? std::string() : VarToStr(v); };
  if (!InicForm && texto(preco) != texto(v_old_id_preco_frete))
    frete.FieldByName("VALOR_PEDAGIO").SetValue(Q_PrecoFrete.FieldByName("VALOR_PEDAGIO").Value());
  LabelValorTonelada->Caption = FormatFloat("###,##0.00", Valor_Frete);
  InicForm = false;
  Foca(DBNumEdit11);
  Calcula_Total();
}

void TF_Fretes_CTRC_Detalhe::DBNumEdit11Enter(TObject* /*Sender*/) {
  data::Query& frete = Frete();
  const double peso = Numero(frete.FieldByName("PESO_FRETE"));
  if (Valor_Frete <= 0 || peso <= 0) return;
  EmEdicao(frete);
  frete.FieldByName("VALOR_SUBTOTAL").SetAsFloat(ArredondaPar(ArredondaPar(peso / 1000 * Valor_Frete, 3), 2));
}

void TF_Fretes_CTRC_Detalhe::Calcula_Total() {
  data::Query& frete = Frete();
  if (frete.State() == data::dsBrowse) return;
  double soma = 0;
  for (const char* campo : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS"})
    soma += Numero(frete.FieldByName(campo));
  frete.FieldByName("BASE_CALCULO").SetAsFloat(soma);
  data::Query& parametros = lista_.Q_Parametros;
  const bool tomadorPaga = parametros.Active() && !parametros.IsEmpty() &&
                           parametros.FieldByName("ICMS_PAGO_TOMADOR").AsInteger() != 0;
  frete.FieldByName("VALOR_TOTAL").SetAsFloat(tomadorPaga ? soma + Numero(frete.FieldByName("VALOR_ICMS")) : soma);
}

void TF_Fretes_CTRC_Detalhe::DBNumEdit17Exit(TObject* /*Sender*/) {
  data::Query& frete = Frete();
  // As shown with two decimals: an empty value or one that reads "0,00" leaves the ICMS as it is.
  const auto mostraZero = [&frete](const char* nome) {
    const data::Field& campo = frete.FieldByName(nome);
    return campo.IsNull() || FormatFloat("0.00", campo.AsFloat()) == "0,00";
  };
  if (mostraZero("BASE_CALCULO") || mostraZero("ALIQUOTA")) return;
  EmEdicao(frete);
  frete.FieldByName("VALOR_ICMS").SetAsFloat(Numero(frete.FieldByName("BASE_CALCULO")) *
                                             (Numero(frete.FieldByName("ALIQUOTA")) / 100));
}

// --- observations ---

namespace {

void AcrescentaLinha(data::Query& frete, const std::string& linha) {
  EmEdicao(frete);
  data::Field& observacao = frete.FieldByName("OBSERVACAO");
  const std::string atual = observacao.IsNull() ? "" : observacao.AsString();
  observacao.SetAsString(atual.empty() ? linha : atual + "\r\n" + linha);
}

}  // namespace

void TF_Fretes_CTRC_Detalhe::B_InsereObservacaoClick(TObject* /*Sender*/) {
  if (Length(DBMemo1->Text()) > 92) {
    ShowMessage("Não há espaço suficiente para colar a Observação padrão!!!");
    return;
  }
  data::Query& parametros = lista_.Q_Parametros;
  const std::string padrao = parametros.IsEmpty() ? "" : parametros.FieldByName("OBSERVACAO_CTRC").AsString();
  AcrescentaLinha(Frete(), padrao);
}

void TF_Fretes_CTRC_Detalhe::B_CondicoesEspeciaisClick(TObject* /*Sender*/) {
  data::Query& frete = Frete();
  ReabreCom(Q_ProdutosTransportados, {{"NOTA_SAIDA", frete.FieldByName("NOTA_SAIDA_TRANSPORTADA").Value()}});
  std::string texto;
  if (!Q_ProdutosTransportados.IsEmpty() && frete.FieldByName("NOTA_PROPRIA").AsInteger() == 1) {
    const std::string conservacao = Q_ProdutosTransportados.FieldByName("DESCRICAO").AsString();
    if (conservacao == "CONGELADO") texto = "MANTER CONGELADO DE -25C A -15C ";
    if (conservacao == "RESFRIADO") texto = "MANTER RESFRIADO DE 0C A 5C ";
  }
  AcrescentaLinha(frete, texto);
}

// --- carried notes ---

void TF_Fretes_CTRC_Detalhe::ReabreNotas() {
  ReabreCom(Q_FreteCTRCNota, {{"ID_FRETE_CTRC", Frete().FieldByName("ID_FRETE_CTRC").Value()}});
}

void TF_Fretes_CTRC_Detalhe::b_AdicionaNotaClick(TObject* /*Sender*/) {
  data::Query& frete = Frete();
  // The note refers to the bill: the bill is stored first, with the list's rules.
  if (frete.State() == data::dsInsert || frete.State() == data::dsEdit) {
    Grava();
    frete.Edit();
  }
  editorNota_->NovoRegistro(Q_FreteCTRCNota);
  ReabreNotas();
}

void TF_Fretes_CTRC_Detalhe::b_AlteraNotaClick(TObject* /*Sender*/) {
  if (Q_FreteCTRCNota.IsEmpty()) return;
  editorNota_->AlteraRegistro(Q_FreteCTRCNota);
  ReabreNotas();
}

void TF_Fretes_CTRC_Detalhe::b_ExcluiNotaClick(TObject* /*Sender*/) {
  if (Q_FreteCTRCNota.IsEmpty()) return;
  editorNota_->ExcluiRegistro(Q_FreteCTRCNota);
  ReabreNotas();
}

void TF_Fretes_CTRC_Detalhe::Q_FreteCTRCNotaAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("MODELO_NF").SetAsString("55");
  DataSet.FieldByName("NOTA_FISCAL_PROPRIA").SetValue(Variant(1));
  DataSet.FieldByName("ID_FRETE_CTRC_NOTA").SetValue(Variant(ProximoValorSequencia("korva_pec.sq_frete_ctrc_nota")));
  DataSet.FieldByName("ID_FRETE_CTRC").SetValue(Frete().FieldByName("ID_FRETE_CTRC").Value());
}

void TF_Fretes_CTRC_Detalhe::Q_FreteCTRCNotaBeforePost(data::DataSet& DataSet) {
  if (DataSet.FieldByName("MODELO_NF").AsString() == "1A") DataSet.FieldByName("NOTA_FISCAL_PROPRIA").SetValue(Variant(0));
  auto primeira = ConsultaSQL(
      "SELECT modelo_nf, DECODE(modelo_nf, '55', 'NFe', 'NF Modelo 1A') modelo_descricao "
      "  FROM korva_pec.frete_ctrc_nota WHERE id_frete_ctrc = :id AND id_frete_ctrc_nota <> :nota "
      " ORDER BY id_frete_ctrc_nota",
      {{"id", DataSet.FieldByName("ID_FRETE_CTRC").Value()}, {"nota", DataSet.FieldByName("ID_FRETE_CTRC_NOTA").Value()}});
  if (primeira->IsEmpty()) return;
  if (primeira->FieldByName("MODELO_NF").AsString() == DataSet.FieldByName("MODELO_NF").AsString()) return;
  MessageDlg("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie " +
                 primeira->FieldByName("MODELO_DESCRICAO").AsString() + "!\rSomente é possível inserir notas com a mesma espécie.",
             mtError, {mbOK});
  Abort();
}

}  // namespace korva::invoicing
