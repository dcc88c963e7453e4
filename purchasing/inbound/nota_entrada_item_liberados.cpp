// The released values of the inbound item: each tax value (and the ICMS base) is computed from
// its base and rate unless its "released" box is ticked, when the value typed by the user stays.
// One handler serves the seven boxes; the stated ICMS of the supplier's note and the reaction to
// a typed ICMS value live here too.
#include <string>

#include "platform/ui/db_controls.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/validacoes_imposto_entrada.h"

namespace korva::purchasing {

namespace {

bool EmEdicao(const data::DataSet& item) { return item.State() == data::dsEdit || item.State() == data::dsInsert; }

double Numero(const data::DataSet& item, const char* campo) {
  const data::Field& f = item.FieldByName(campo);
  return f.IsNull() ? 0 : f.AsFloat();
}

// A value field without a tax situation to compute it from: read-only on the button face.
void SemSituacao(TDBCheckBox* caixa, TDBEdit* valor) {
  if (caixa->Checked()) caixa->SetChecked(false);
  valor->ReadOnly = true;
  valor->Color = clBtnFace;
}

void Foca(TDBEdit* edit) {
  if (edit->CanFocus()) edit->SetFocus();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::construirLiberados() {
  data::DataSource* item = &detalhe_.DS_Item_Entrada;
  tsISS = Add<TTabSheet>("tsISS", PageControl4);
  tsISS->Caption = "ISS";
  tsIVA = Add<TTabSheet>("tsIVA", PageControl4);
  tsIVA->Caption = "IVA";
  tsIVA->TabVisible = false;
  PageControl4->OnChange = [this](TObject* s) { PageControl4Change(s); };
  const auto campo = [&](const char* name, TWinControl* parent, const char* field) {
    TDBEdit* edit = Add<TDBEdit>(name, parent);
    edit->SetDataSource(item);
    edit->SetDataField(field);
    edit->TabStop = true;
    return edit;
  };
  const auto caixa = [&](const char* name, TWinControl* parent, const char* field, const char* caption) {
    TDBCheckBox* box = Add<TDBCheckBox>(name, parent);
    box->Caption = caption;
    box->SetValueChecked("1");
    box->SetValueUnchecked("0");
    box->SetDataSource(item);
    box->SetDataField(field);
    box->OnClick = [this](TObject* s) { chkLiberadoICMSClick(s); };
    return box;
  };
  Edt_ValorIcmsDestacadoNfe = campo("Edt_ValorIcmsDestacadoNfe", tsICMS, "VALOR_ICMS_DESTACADO_NFE");
  Edt_AliquotaDesoneracao = campo("Edt_AliquotaDesoneracao", tsICMS, "ALIQUOTA_DESONERACAO");
  Edt_ValorDesoneracao = campo("Edt_ValorDesoneracao", tsICMS, "VALOR_DESONERACAO");
  DBEdit47 = campo("DBEdit47", tsIPI, "BASE_CALCULO_IPI");
  DBEdit52 = campo("DBEdit52", tsPISCOFINS, "BASE_CALCULO_PIS");
  Edt_BaseCalculoCofins = campo("Edt_BaseCalculoCofins", tsPISCOFINS, "BASE_CALCULO_COFINS");
  DBEdit58 = campo("DBEdit58", tsISS, "BASE_CALCULO_ISS");
  DBEdit59 = campo("DBEdit59", tsISS, "ALIQUOTA_ISS");
  VALOR_ISS = campo("VALOR_ISS", tsISS, "VALOR_ISS");
  constexpr const char* kAlterar = "Alterar o valor do imposto";
  chkLiberadaBaseICMS = caixa("chkLiberadaBaseICMS", tsICMS, "TRIBUTACAO_ALTERADA_MANUAL", "Alterar a base de cálculo");
  chkLiberadoICMS = caixa("chkLiberadoICMS", tsICMS, "LIBERADO_VALOR_ICMS_NFE1", kAlterar);
  chkLiberadoIPI = caixa("chkLiberadoIPI", tsIPI, "LIBERADO_VALOR_IPI_NFE1", kAlterar);
  chkLiberadoPIS = caixa("chkLiberadoPIS", tsPISCOFINS, "LIBERADO_VALOR_PIS_NFE1", kAlterar);
  chkLiberadoCOFINS = caixa("chkLiberadoCOFINS", tsPISCOFINS, "LIBERADO_VALOR_COFINS_NFE1", kAlterar);
  chkLiberadoISS = caixa("chkLiberadoISS", tsISS, "LIBERADO_VALOR_ISS1", kAlterar);
  chkLiberadaValorDesoneracao =
      caixa("chkLiberadaValorDesoneracao", tsICMS, "LIBERA_VALOR_DESONERACAO1", kAlterar);
  // A typed ICMS value moves the stated ICMS and the PIS/COFINS with it once the field holds it
  // (the text being typed is not the field's value yet).
  VALOR_ICMS_NFE->OnEnter = [this](TObject*) {
    if (MainTable != nullptr) valor_icms_old = Numero(*MainTable, "VALOR_ICMS_NFE");
  };
  VALOR_ICMS_NFE->OnExit = [this](TObject*) {
    if (MainTable == nullptr) return;
    valor_icms_new = Numero(*MainTable, "VALOR_ICMS_NFE");
    if (valor_icms_new != valor_icms_old) RecalculaAposValorICMS();
  };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick(TObject* Sender) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
  if (caixa == nullptr) return;
  data::DataSet& item = *MainTable;
  // A click by the user, not a reset or a show step.
  const bool ativo = !liberadoPorCodigo_;
  const bool marcado = caixa->Checked();
  const auto grava = [&item](TDBCheckBox* box) {
    item.FieldByName(box->DataField()).SetAsInteger(box->Checked() ? 1 : 0);
  };
  const auto recalcula = [&](bool valorImposto, bool base, bool basePisCofins, bool valorPis, bool valorCofins,
                             bool baseIpi, bool valorIpi, bool valorIss, bool desoneracao) {
    verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                      item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, base, valorImposto, baseIpi,
                      valorIpi, basePisCofins, false, valorPis, valorCofins, valorIss, desoneracao);
  };
  // Unticks another box as code does: its handler runs without recomputing.
  const auto desmarca = [this](TDBCheckBox* box) {
    const bool antes = liberadoPorCodigo_;
    liberadoPorCodigo_ = true;
    box->SetChecked(false);
    liberadoPorCodigo_ = antes;
  };
  if (!Q_Categoria.Active()) AbreCategoria();
  const std::string categoria = detalhe_.Lista().Q_Nota_Entrada.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsString();

  if (caixa == chkLiberadaBaseICMS) {
    grava(caixa);
    AjustaCampoLiberado(BASE_CALCULO_ICMS, caixa);
    if (marcado) Foca(BASE_CALCULO_ICMS);
    if (ativo) {
      desmarca(chkLiberadoICMS);
      recalcula(true, !marcado, !marcado, !marcado, !marcado, false, false, false, false);
    }
  } else if (caixa == chkLiberadoICMS) {
    grava(caixa);
    if (item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString().empty()) return SemSituacao(caixa, VALOR_ICMS_NFE);
    VALOR_ICMS_NFE->ReadOnly = false;
    ValidaCSTICMSEntrada(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), false, ICMS,
                         Q_Categoria.FieldByName("NOTA_TRANSFERENCIA_ICMS").AsInteger(), VALOR_ICMS_NFE, caixa, categoria,
                         Q_Categoria.FieldByName("POSSUI_REGIME_ESPECIAL").AsInteger());
    if (caixa->Checked())
      Foca(VALOR_ICMS_NFE);
    else if (ativo)
      recalcula(true, false, false, false, false, false, false, false, false);
  } else if (caixa == chkLiberadoIPI) {
    grava(caixa);
    if (item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString().empty()) return SemSituacao(caixa, VALOR_IPI_NFE);
    VALOR_IPI_NFE->ReadOnly = false;
    ValidaCSTIPIEntrada(item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(), false, IPI, VALOR_IPI_NFE, caixa);
    if (caixa->Checked())
      Foca(VALOR_IPI_NFE);
    else if (ativo)
      recalcula(false, false, false, false, false, false, true, false, false);
  } else if (caixa == chkLiberadoISS) {
    grava(caixa);
    if (!(Numero(item, "BASE_CALCULO_ISS") > 0) || !(Numero(item, "ALIQUOTA_ISS") > 0))
      return SemSituacao(caixa, VALOR_ISS);
    VALOR_ISS->ReadOnly = false;
    AjustaCampoLiberadoBaseAliquota(DBEdit58, DBEdit59, VALOR_ISS, caixa);
    if (caixa->Checked())
      Foca(VALOR_ISS);
    else if (ativo)
      recalcula(false, false, false, false, false, false, false, true, false);
  } else if (caixa == chkLiberadoPIS || caixa == chkLiberadoCOFINS) {
    grava(chkLiberadoPIS);
    grava(chkLiberadoCOFINS);
    if (item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString().empty()) {
      SemSituacao(chkLiberadoPIS, VALOR_PIS_NFE);
      SemSituacao(chkLiberadoCOFINS, VALOR_COFINS_NFE);
      return;
    }
    VALOR_PIS_NFE->ReadOnly = false;
    VALOR_COFINS_NFE->ReadOnly = false;
    ValidaCSTPisCofinsEntrada(item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, ALIQUOTA_PERCENTUAL_PIS,
                              VALOR_PIS_NFE, ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE, chkLiberadoPIS,
                              chkLiberadoCOFINS);
    const bool pis = caixa == chkLiberadoPIS;
    if (caixa->Checked())
      Foca(pis ? VALOR_PIS_NFE : VALOR_COFINS_NFE);
    else if (ativo)
      recalcula(false, false, false, pis, !pis, false, false, false, false);
  } else if (caixa == chkLiberadaValorDesoneracao) {
    grava(caixa);
    AjustaCampoLiberado(Edt_ValorDesoneracao, caixa);
    if (item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString().empty())
      return SemSituacao(caixa, Edt_ValorDesoneracao);
    Edt_ValorDesoneracao->ReadOnly = false;
    if (caixa->Checked())
      Foca(Edt_ValorDesoneracao);
    else if (ativo)
      recalcula(false, false, false, false, false, false, false, false, true);
    const bool liberado = caixa->Checked();
    Edt_ValorDesoneracao->Enabled = liberado;
    Edt_ValorDesoneracao->Color = liberado ? TColor(0xAEFFFF) : clBtnFace;
    Edt_ValorDesoneracao->Font.Color = liberado ? clBlack : TColor(0x808080);
  }
  AtivaImpostoEntradaAutomatico();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaAposValorICMS() {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  if (V_CodigoTipoTributacao == 1)
    item.FieldByName("VALOR_ICMS_DESTACADO_NFE").SetValue(item.FieldByName("VALOR_ICMS_NFE").Value());
  const bool liminar =
      LiminarExcluiICMSBasePis(detalhe_.Lista().Q_Nota_Entrada.FieldByName("CODIGO_FORNECEDOR").AsFloat()) == 1;
  verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false, false, false, liminar,
                    false, !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(), false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaICMSDestacado(int tipoTributacao) {
  const std::string situacao = detalhe_.Lista().Q_Nota_Entrada.FieldByName("SITUACAO").AsString().substr(0, 1);
  const bool fechada = situacao == "C" || situacao == "F" || situacao == "O" || situacao == "R";
  const bool habilitado = !fechada && tipoTributacao >= 0 && tipoTributacao != 1;
  Edt_ValorIcmsDestacadoNfe->Enabled = habilitado;
  Edt_ValorIcmsDestacadoNfe->ReadOnly = !habilitado;
  Edt_ValorIcmsDestacadoNfe->Color = habilitado ? clWindow : clMenu;
  Edt_ValorIcmsDestacadoNfe->Font.Color = habilitado ? clBlack : clWindowText;
}

}  // namespace korva::purchasing
