// The values panel of the inbound item form: purchase quantity and unit, stock quantity, unit
// value, merchandise value, IPI value, the item discount (rate or value) and the freight share.
// Each value field remembers its value on entry; on exit the item total and the average unit cost
// follow it and, when it changed, every released tax value is cleared and the taxes are computed
// again from the new bases.
#include <cmath>
#include <string>

#include "frame/korva_queries.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

// Only units with a CONVERSAO_UNIDADE row for the material are listed, so a material without
// conversions gets an empty list.
constexpr const char* kSqlUnidade = R"(/*PRG #1757*/
SELECT U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO
  FROM korva_mat.UNIDADE_MEDIDA U, korva_mat.CONVERSAO_UNIDADE C
 WHERE C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA
   AND C.CODIGO_MATERIAL = :MATERIAL
 ORDER BY U.CODIGO_UNIDADE_MEDIDA)";

// Only the presence of a row matters here: verificaBoletimNotaEntrada tests the result for
// emptiness and reads no column.
constexpr const char* kSqlBoletinsNota = R"(SELECT ID_BOLETIM_OCORRENCIA_DEV
  FROM korva_ven.BOLETIM_OCORRENCIA_DEV
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

// Field values can be assigned only in these two states, so the methods below that write to the
// item test this first.
bool EmEdicao(const data::DataSet& item) { return item.State() == data::dsEdit || item.State() == data::dsInsert; }

// Null reads as zero, so the products and sums below need no null test. It also means that going
// from an empty field to a typed 0 does not count as a change when an exit compares old and new
// values.
double Numero(const data::DataSet& item, const char* campo) {
  const data::Field& f = item.FieldByName(campo);
  return f.IsNull() ? 0 : f.AsFloat();
}

// An exit acts only on an edit the user can change.
bool Editavel(const TDBEdit* edit) { return edit->Enabled && !edit->ReadOnly; }

}  // namespace

// Needs construirVerificacoes to have run before it: DBEdit13 and DBEdit19 are created there and
// only get their handlers here.
void TF_Nota_Entrada_Detalhe_Item_Novo::construirValores() {
  data::DataSource* item = &detalhe_.DS_Item_Entrada;
  // Builds an edit on pnlItem with its enter and exit handlers. The handlers come as member
  // pointers and are captured by value, because the events fire long after this call has returned.
  const auto campo = [&](const char* name, const char* field, void (TF_Nota_Entrada_Detalhe_Item_Novo::*entra)(TObject*),
                         void (TF_Nota_Entrada_Detalhe_Item_Novo::*sai)(TObject*)) {
    TDBEdit* edit = Add<TDBEdit>(name, pnlItem);
    edit->SetDataSource(item);
    edit->SetDataField(field);
    edit->TabStop = true;
    edit->OnEnter = [this, entra](TObject* s) { (this->*entra)(s); };
    edit->OnExit = [this, sai](TObject* s) { (this->*sai)(s); };
    return edit;
  };
  DBEdit3 = campo("DBEdit3", "VALOR_UNITARIO_ITEM", &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Enter,
                  &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Exit);
  DBEdit14 = campo("DBEdit14", "VALOR_MERCADORIA", &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Enter,
                   &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Exit);
  DBEdit15 = campo("DBEdit15", "VALOR_IPI", &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Enter,
                   &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Exit);
  DBEdit46 = campo("DBEdit46", "VALOR_FRETE", &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Enter,
                   &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Exit);
  DBEdit12 = Add<TDBEdit>("DBEdit12", pnlDesconto);
  DBEdit17 = Add<TDBEdit>("DBEdit17", pnlDesconto);
  // The discount pair sits on pnlDesconto, while campo fixes pnlItem as the parent, so both are
  // bound here and get their handlers one by one below.
  for (auto [edit, field] : {std::pair{DBEdit12, "PERCENTUAL_DESCONTO_ITEM"}, std::pair{DBEdit17, "VALOR_DESCONTO_ITEM"}}) {
    edit->SetDataSource(item);
    edit->SetDataField(field);
    edit->TabStop = true;
  }
  DBEdit12->OnEnter = [this](TObject* s) { DBEdit12Enter(s); };
  DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
  DBEdit17->OnEnter = [this](TObject* s) { DBEdit17Enter(s); };
  DBEdit17->OnExit = [this](TObject* s) { DBEdit17Exit(s); };
  DBEdit13->OnEnter = [this](TObject* s) { DBEdit13Enter(s); };
  DBEdit13->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
  DBEdit19->OnEnter = [this](TObject* s) { DBEdit19Enter(s); };
  DBEdit19->OnExit = [this](TObject* s) { DBEdit19Exit(s); };

  // The query gets its text here but is not opened, and its :MATERIAL parameter is still unbound
  // at this point.
  Q_Unidade.Name = "Q_Unidade";
  Q_Unidade.SQL.SetText(kSqlUnidade);
  DS_Unidade.SetDataSet(&Q_Unidade);
  DBLookupComboBox1 = Add<TDBLookupComboBox>("DBLookupComboBox1", pnlItem);
  DBLookupComboBox1->ListSource = &DS_Unidade;
  DBLookupComboBox1->KeyField = "CODIGO_UNIDADE_MEDIDA";
  DBLookupComboBox1->ListField = "CODIGO_UNIDADE_MEDIDA";
  DBLookupComboBox1->SetDataSource(item);
  DBLookupComboBox1->SetDataField("CODIGO_UNIDADE_MEDIDA");
  // Choosing the purchase unit converts the stock quantity as leaving the quantity does.
  DBLookupComboBox1->OnClick = [this](TObject* s) { DBEdit13Exit(s); };
  DBLookupComboBox1->OnExit = [this](TObject* s) { DBEdit13Exit(s); };

  cbNaoConsideraDesconto = Add<TDBCheckBox>("cbNaoConsideraDesconto", pnlItem);
  cbNaoConsideraDesconto->Caption = "Não Considerar Desconto nos Impostos";
  cbNaoConsideraDesconto->SetValueChecked("1");
  cbNaoConsideraDesconto->SetValueUnchecked("0");
  cbNaoConsideraDesconto->SetDataSource(item);
  cbNaoConsideraDesconto->SetDataField("NAO_CONSIDERA_DESCONTO");
  cbNaoConsideraDesconto->OnClick = [this](TObject* s) { cbNaoConsideraDescontoClick(s); };
}

// Rounds with the database's ROUND, which takes halves away from zero, at the cost of one query
// per call. 0.125 at 2 places gives 0.13.
double TF_Nota_Entrada_Detalhe_Item_Novo::Redonda(int casasDecimais, double VR) {
  return ValorSQL("select /*PRG #1757*/ round(:valor,:casas_decimais) valor from dual",
                  {{"valor", Variant(VR)}, {"casas_decimais", Variant(static_cast<double>(casasDecimais))}})
      .AsDouble();
}

// Rounds locally in the current floating-point mode, by default halves to even: 0.125 at 2 places
// becomes 12.5, then 12, then 0.12. Redonda gives 0.13 for the same input, so the two are not
// interchangeable.
double TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(int Casas, double Vr) {
  const double escala = std::pow(10.0, Casas);
  return std::nearbyint(Vr * escala) / escala;
}

// Derives the merchandise value from quantity, unit value and discount. 10 units at 5.00 with a 10
// percent rate give a gross of 50.00, a discount of 5.00 and VALOR_MERCADORIA 45.00. It must run
// before Valor_Total, which sums the value written here.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total_Item(TObject* /*Sender*/) {
  data::DataSet& item = *MainTable;
  if (!EmEdicao(item)) return;
  // The gross is rounded to cents before the discount comes off; the discount itself is not
  // rounded.
  const double bruto = Redonda(2, Numero(item, "QUANTIDADE_CONVERSAO") * Numero(item, "VALOR_UNITARIO_ITEM"));
  // The stored discount value is tested even when a rate is set. With a gross of zero, any
  // positive discount value exceeds it and is reset.
  if (Numero(item, "VALOR_DESCONTO_ITEM") > bruto) {
    MessageDlg("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.", mtWarning, {mbOK});
    item.FieldByName("VALOR_DESCONTO_ITEM").SetAsFloat(0);
    if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
  }
  // A nonzero rate wins over the discount value: on a gross of 200 with rate 10 and value 5 the
  // result is 180, not 195.
  const double taxa = Numero(item, "PERCENTUAL_DESCONTO_ITEM");
  const double desconto = taxa != 0 ? bruto * taxa / 100 : Numero(item, "VALOR_DESCONTO_ITEM");
  // Without quantity or unit value the merchandise value stays as typed.
  if (bruto != 0) item.FieldByName("VALOR_MERCADORIA").SetAsFloat(bruto - desconto);
}

// The inverse of Valor_Total_Item: it works back from the merchandise value to the unit value, but
// only when no positive unit value is present, so a typed price is never replaced.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario_Item(TObject* /*Sender*/) {
  data::DataSet& item = *MainTable;
  if (!EmEdicao(item)) return;
  const double mercadoria = Numero(item, "VALOR_MERCADORIA");
  const double quantidade = Numero(item, "QUANTIDADE_CONVERSAO");
  const double taxa = Numero(item, "PERCENTUAL_DESCONTO_ITEM");
  if (!(mercadoria > 0) || Numero(item, "VALOR_UNITARIO_ITEM") > 0) return;
  // Without quantity, or with the whole value discounted, there is no unit value to derive.
  if (quantidade == 0 || taxa >= 100) return;
  // Puts the discount back before dividing. Merchandise of 90 at a 10 percent rate gives 90 / 0.9
  // = 100, and over 4 units 25 each; with no rate and a discount value of 10, 90 + 10 gives the
  // same 100.
  const double bruto = taxa > 0 ? mercadoria / ((100 - taxa) / 100) : mercadoria + Numero(item, "VALOR_DESCONTO_ITEM");
  item.FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(bruto / quantidade);
}

// The discount is already inside VALOR_MERCADORIA and is not taken off again, and freight is not a
// term of the sum. Merchandise 45, IPI 4.50 and ICMS ST 3 give 52.50.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total(TObject* /*Sender*/) {
  data::DataSet& item = *MainTable;
  if (!EmEdicao(item)) return;
  item.FieldByName("VALOR_TOTAL")
      .SetAsFloat(Numero(item, "VALOR_MERCADORIA") + Numero(item, "VALOR_IPI") + Numero(item, "VALOR_ICMS_ST"));
}

// Clears the first quantas boxes, so the order of the array is part of the contract with the
// callers: 3 covers the ICMS base, ICMS and IPI, 6 adds COFINS, PIS and ISS, and 7 adds the
// desoneration value. Reordering it changes what each exit clears.
void TF_Nota_Entrada_Detalhe_Item_Novo::ReiniciaLiberados(int quantas) {
  TDBCheckBox* caixas[] = {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI,           chkLiberadoCOFINS,
                           chkLiberadoPIS,      chkLiberadoISS,  chkLiberadaValorDesoneracao};
  // The earlier value is put back at the end rather than false, so a caller that had already set
  // the flag keeps it.
  const bool antes = liberadoPorCodigo_;
  liberadoPorCodigo_ = true;
  for (int i = 0; i < quantas; ++i) {
    // A box that is already clear has no change to make, so the handler shared by these boxes is
    // called directly with that box as sender.
    if (caixas[i]->Checked())
      caixas[i]->SetChecked(false);
    else
      chkLiberadoICMSClick(caixas[i]);
  }
  liberadoPorCodigo_ = antes;
}

// Each released box goes in negated, so a tax whose box is still checked is passed as false. The
// boxes are read at the moment of the call, which is why ReiniciaLiberados has to come first when
// a value changed.
void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaImpostos(bool mudou) {
  data::DataSet& item = *MainTable;
  verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, !chkLiberadaBaseICMS->Checked(),
                    !chkLiberadoICMS->Checked(), mudou, !chkLiberadoIPI->Checked(), mudou, mudou,
                    !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(), !chkLiberadoISS->Checked(), false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada() {
  if (detalhe_.solicitarBoletimOcorrencia != 1) return;
  // Queried again on each entry to the quantity, unit value or merchandise field, so a boletim
  // linked while the form is open is noticed at the next entry.
  const auto boletins = ConsultaSQL(kSqlBoletinsNota, {{"SEQUENCIAL_NOTA_ENTRADA", MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
  const bool livre = boletins->IsEmpty();
  if (!livre)
    MessageDlg("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de "
               "Entrada ",
               mtWarning, {mbOK});
  // Works both ways: the three fields open again once no boletim is found. While they are
  // disabled, Editavel makes their exits return without touching totals or taxes.
  for (TDBEdit* edit : {DBEdit13, DBEdit3, DBEdit14}) edit->Enabled = livre;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Enter(TObject* /*Sender*/) {
  verificaBoletimNotaEntrada();
  quantidade_Old = Numero(*MainTable, "QUANTIDADE_CONVERSAO");
}

// Also serves the purchase unit combo, so a unit choice is ignored too whenever the quantity field
// is disabled or read-only.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit(TObject* Sender) {
  if (MainTable == nullptr || !EmEdicao(*MainTable) || !Editavel(DBEdit13)) return;
  data::DataSet& item = *MainTable;
  if (vCalculaQtdeEstoque) {
    const Variant fator = ValorSQL("SELECT korva_mat.f_fator_conversao_compra(:cod_material, :unidade) FROM dual",
                                   {{"cod_material", item.FieldByName("CODIGO_MATERIAL").Value()},
                                    {"unidade", item.FieldByName("CODIGO_UNIDADE_MEDIDA").Value()}});
    // With a factor of 12, a purchase quantity of 5 gives a stock quantity of 60. A null or empty
    // factor counts as 0 and sets the stock quantity to 0.
    Qtde_Conv = (fator.IsNullOrEmpty() ? 0 : fator.AsDouble()) * Numero(item, "QUANTIDADE_CONVERSAO");
    item.FieldByName("QUANTIDADE_UND").SetAsFloat(Qtde_Conv);
  }
  Valor_Total_Item(Sender);
  Valor_Unitario(Sender);
  Valor_Total(Sender);
  qtd_estoque_new = Numero(item, "QUANTIDADE_UND");
  qtd_compra_new = Numero(item, "QUANTIDADE_CONVERSAO");
  quantidade_new = qtd_compra_new;
  // Only the purchase quantity decides this; a different unit with the same quantity leaves the
  // released boxes as they are.
  const bool mudou = quantidade_new != quantidade_Old;
  if (mudou) ReiniciaLiberados(6);
  RecalculaImpostos(mudou);
  MostraAbaAgregado();
  // The new quantity becomes the baseline, because the combo runs this handler on click and again
  // on exit with no DBEdit13Enter between; the second pass then finds no change.
  quantidade_Old = quantidade_new;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Enter(TObject* /*Sender*/) {
  verificaBoletimNotaEntrada();
  valor_unitario_Old = Numero(*MainTable, "VALOR_UNITARIO_ITEM");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Exit(TObject* Sender) {
  if (MainTable == nullptr || !EmEdicao(*MainTable) || !Editavel(DBEdit3)) return;
  valor_unitario_new = Numero(*MainTable, "VALOR_UNITARIO_ITEM");
  Valor_Total_Item(Sender);
  Valor_Total(Sender);
  Valor_Unitario(Sender);
  const bool mudou = valor_unitario_new != valor_unitario_Old;
  // The unit value also clears the desoneration box, the seventh in the list, which the other
  // exits leave alone.
  if (mudou) ReiniciaLiberados(7);
  RecalculaImpostos(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Enter(TObject* /*Sender*/) {
  verificaBoletimNotaEntrada();
  valor_total_Old = Numero(*MainTable, "VALOR_MERCADORIA");
}

// Valor_Total_Item is not called here, since it would overwrite the typed merchandise value with
// quantity times unit value. The derivation runs the other way, through Valor_Unitario_Item, and
// only when Estoque is 1.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Exit(TObject* Sender) {
  if (MainTable == nullptr || !EmEdicao(*MainTable) || !Editavel(DBEdit14)) return;
  Valor_Total(Sender);
  if (detalhe_.Estoque == 1) {
    Valor_Unitario(Sender);
    Valor_Unitario_Item(Sender);
  }
  valor_total_New = Numero(*MainTable, "VALOR_MERCADORIA");
  const bool mudou = valor_total_New != valor_total_Old;
  if (mudou) ReiniciaLiberados(6);
  RecalculaImpostos(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Enter(TObject* /*Sender*/) {
  valor_ipi_Old = Numero(*MainTable, "VALOR_IPI");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Exit(TObject* Sender) {
  if (MainTable == nullptr || !EmEdicao(*MainTable) || !Editavel(DBEdit15)) return;
  data::DataSet& item = *MainTable;
  Valor_Total(Sender);
  Valor_Unitario(Sender);
  valor_ipi_New = Numero(item, "VALOR_IPI");
  const bool mudou = valor_ipi_New != valor_ipi_Old;
  // Only the ICMS base, ICMS and IPI boxes are cleared, and the call below passes false where
  // RecalculaImpostos passes the PIS, COFINS and ISS boxes.
  if (mudou) ReiniciaLiberados(3);
  verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, !chkLiberadaBaseICMS->Checked(),
                    !chkLiberadoICMS->Checked(), mudou, !chkLiberadoIPI->Checked(), false, false, false, false, false,
                    false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Enter(TObject* /*Sender*/) {
  desconto_Old = Numero(*MainTable, "PERCENTUAL_DESCONTO_ITEM");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Exit(TObject* Sender) {
  if (MainTable == nullptr || !EmEdicao(*MainTable) || !Editavel(DBEdit12)) return;
  // If the rate was emptied, Valor_Total_Item falls back to the discount value still held in the
  // item.
  Valor_Total_Item(Sender);
  Valor_Total(Sender);
  Valor_Unitario(Sender);
  desconto_New = Numero(*MainTable, "PERCENTUAL_DESCONTO_ITEM");
  const bool mudou = desconto_New != desconto_Old;
  if (mudou) ReiniciaLiberados(6);
  RecalculaImpostos(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Enter(TObject* /*Sender*/) {
  valorDescontoOld = Numero(*MainTable, "VALOR_DESCONTO_ITEM");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Exit(TObject* Sender) {
  if (MainTable == nullptr || !EmEdicao(*MainTable) || !Editavel(DBEdit17)) return;
  data::DataSet& item = *MainTable;
  // Read before Valor_Total_Item, which may reset the field to zero, so the comparison is made on
  // the amount as typed.
  valorDescontoNew = Numero(item, "VALOR_DESCONTO_ITEM");
  const bool mudou = valorDescontoNew != valorDescontoOld;
  // Unlike the rate's exit, the totals are recomputed only after a change.
  if (mudou) {
    configurarCampoDesconto(Numero(item, "SEQUENCIAL_ITEM_ENTRADA"), valorDescontoNew, "S");
    Valor_Total_Item(Sender);
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    ReiniciaLiberados(6);
  }
  RecalculaImpostos(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Enter(TObject* /*Sender*/) {
  valor_frete_Old = Numero(*MainTable, "VALOR_FRETE");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Exit(TObject* Sender) {
  if (MainTable == nullptr || !EmEdicao(*MainTable) || !Editavel(DBEdit46)) return;
  // Freight is not part of VALOR_TOTAL, so a freight change alone does not move the total; it
  // still clears the released boxes and starts the tax calculation.
  Valor_Total(Sender);
  Valor_Unitario(Sender);
  valor_frete_New = Numero(*MainTable, "VALOR_FRETE");
  const bool mudou = valor_frete_New != valor_frete_Old;
  if (mudou) ReiniciaLiberados(6);
  RecalculaImpostos(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Enter(TObject* /*Sender*/) {
  qtde_caixas_Old = Numero(*MainTable, "QUANTIDADE_CAIXA");
}

// Only records the box count. It writes nothing to the item, so it does not require edit state.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Exit(TObject* /*Sender*/) {
  if (MainTable == nullptr || !Editavel(DBEdit19)) return;
  qtde_caixas_New = Numero(*MainTable, "QUANTIDADE_CAIXA");
}

// Acts only while the form is shown modally, so a click event raised outside that time clears
// nothing. There is no old value to compare here: apart from the fixed final argument, every flag
// is passed as true.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbNaoConsideraDescontoClick(TObject* /*Sender*/) {
  if (!IsModal() || MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  ReiniciaLiberados(6);
  verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), true, true, true, true, true, true, true,
                    true, true, true, false);
}

}  // namespace korva::purchasing
