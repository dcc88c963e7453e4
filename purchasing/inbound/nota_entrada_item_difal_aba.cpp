// The item's "DIFAL" tab: how the interstate ICMS difference splits between the state where the
// operation begins and the destination state, and the destination state's poverty-fund share.
// The user types the rates, the share, the destination reduction and the poverty percentage and
// presses "Calcular"; the destination base, both states' values and the poverty-fund value follow.
#include <string>

#include "frame/inbound_difal.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/validacoes_imposto_entrada.h"

namespace korva::purchasing {

namespace {

// A blank field counts as 0, so the tests and sums below need no null checks. It also means that a
// blank rate and a typed 0 are treated alike.
double Numero(const data::DataSet& linha, const char* campo) {
  const data::Field& f = linha.FieldByName(campo);
  return f.IsNull() ? 0 : f.AsFloat();
}

}  // namespace

// Each edit gets a label named "lbl" plus its own name and is bound to the item field given beside
// it. The calculation reads and writes those fields by name, not the edits' text, so a field
// renamed here has to be renamed in PartilhaDifal too.
void TF_Nota_Entrada_Detalhe_Item_Novo::construirDifalAba() {
  data::DataSource* item = &detalhe_.DS_Item_Entrada;
  const auto campo = [&](const char* name, const char* field, const char* rotulo) {
    TLabel* label = Add<TLabel>(std::string("lbl") + name, tbDifal);
    label->Caption = rotulo;
    TDBEdit* edit = Add<TDBEdit>(name, tbDifal);
    edit->SetDataSource(item);
    edit->SetDataField(field);
    edit->TabStop = true;
    return edit;
  };
  edtDifalBaseIcmsDestino = campo("edtDifalBaseIcmsDestino", "DIFAL_BASE_ICMS_DESTINO", "Base Calc. UF Término");
  edtDifalAliquotaIcmsDestino =
      campo("edtDifalAliquotaIcmsDestino", "DIFAL_ALIQUOTA_ICMS_DESTINO", "Alíquota UF Término");
  edtDifalPercentualPartilha = campo("edtDifalPercentualPartilha", "DIFAL_PERCENTUAL_PARTILHA", "Percentual Partilha");
  edtDifalAliquotaReducaoDestino =
      campo("edtDifalAliquotaReducaoDestino", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "Alíq. Redução UF Término");
  edtDifalAliquotaInterestadual =
      campo("edtDifalAliquotaInterestadual", "DIFAL_ALIQUOTA_INTERESTADUAL", "Alíquota InterEstadual");
  edtDifalValorIcmsInicio = campo("edtDifalValorIcmsInicio", "DIFAL_VALOR_ICMS_INICIO", "Valor ICMS Início");
  edtDifalValorIcmsDestino = campo("edtDifalValorIcmsDestino", "DIFAL_VALOR_ICMS_DESTINO", "Valor ICMS Término");
  edtDifalPercentualPobreza = campo("edtDifalPercentualPobreza", "DIFAL_PERCENTUAL_POBREZA", "% Combate Pobreza");
  edtDifaValorCombatePobreza =
      campo("edtDifaValorCombatePobreza", "DIFAL_VALOR_COMBATE_POBREZA", "Valor Combate Pobreza");
  // A poverty-fund value typed by hand, without "Calcular", still has to reach the PIS/COFINS
  // bases, so leaving the edit runs that part alone.
  edtDifaValorCombatePobreza->OnExit = [this](TObject* s) { edtDifaValorCombatePobrezaExit(s); };
  btnCalculoDifal = Add<TButton>("btnCalculoDifal", tbDifal);
  btnCalculoDifal->Caption = "Calcular";
  btnCalculoDifal->OnClick = [this](TObject* s) { btnCalculoDifalClick(s); };
}

// Settles the form of calculation first, because PartilhaDifal branches on it, and writes it to
// the item last. The form is looked up outside the try block: if the lookup itself throws, the
// item keeps the form it had.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDifalPartilha() {
  data::DataSet& item = *MainTable;
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  // 1. The form of calculation; it is stored however the routine ends.
  std::string forma;
  if (detalhe_.solicita_boletim_ocorrencia == 1) {
    // In this case the form already stored on the item is used again and no lookup is made.
    forma = item.FieldByName("FORMA_CALCULO_DIFAL").AsString();
  } else {
    forma = BuscaFormaCalculoDifal(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                                   nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(),
                                   nota.FieldByName("UF_EMPRESA").AsString(), Numero(nota, "CODIGO_FORNECEDOR"),
                                   Numero(item, "CODIGO_MATERIAL"), Numero(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"),
                                   Numero(nota, "NATUREZA_ESTABELECIMENTO"), Numero(nota, "ENQUADRAMENTO"),
                                   Numero(item, "ID_CLASSIFICACAO_FISCAL"), Numero(item, "CODIGO_NATUREZA_OPERACAO"),
                                   Numero(nota, "DATA_ENTRADA"));
  }
  try {
    // An exception from the split still has to leave the form on the item, so it is stored in the
    // handler and the exception goes on to the caller.
    PartilhaDifal(forma);
  } catch (...) {
    item.FieldByName("FORMA_CALCULO_DIFAL").SetAsString(forma);
    throw;
  }
  item.FieldByName("FORMA_CALCULO_DIFAL").SetAsString(forma);
}

// Fills in a missing share and poverty percentage, then either zeroes the four results, leaves
// them as they are when the item has no positive goods value, or calculates them. Form "U" takes
// the single-base path at the end; any other form, an empty one included, takes the double-base
// path.
void TF_Nota_Entrada_Detalhe_Item_Novo::PartilhaDifal(const std::string& forma) {
  data::DataSet& item = *MainTable;
  const auto grava = [&](const char* campo, double valor) { item.FieldByName(campo).SetAsFloat(valor); };
  const auto round2 = [](double x) { return RedondaValores(2, x); };
  // 2.
  if (Numero(item, "DIFAL_PERCENTUAL_PARTILHA") == 0) grava("DIFAL_PERCENTUAL_PARTILHA", 100);
  if (!(Numero(item, "DIFAL_PERCENTUAL_POBREZA") > 0)) grava("DIFAL_PERCENTUAL_POBREZA", 0);
  // Read only after the two defaults are written, so a blank share already arrives here as 100 and
  // sends the whole difference to the destination state.
  const double AD = Numero(item, "DIFAL_ALIQUOTA_ICMS_DESTINO");
  const double AI = Numero(item, "DIFAL_ALIQUOTA_INTERESTADUAL");
  const double partilha = Numero(item, "DIFAL_PERCENTUAL_PARTILHA");
  const double pobreza = Numero(item, "DIFAL_PERCENTUAL_POBREZA");
  const double reducao = Numero(item, "DIFAL_ALIQUOTA_REDUCAO_DESTINO");
  // 4. Without both rates and a share nothing is owed; a missing destination rate is pointed out.
  if (!(AD > 0 && AI > 0 && partilha > 0)) {
    // Results of an earlier calculation must not outlive the rates they came from.
    for (const char* campo : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO",
                              "DIFAL_VALOR_COMBATE_POBREZA"})
      grava(campo, 0);
    // Only the destination rate is asked for; a missing interstate rate zeroes the values without
    // a message.
    if (!(AD > 0)) {
      MessageDlg("A Alíquota UF Término não foi informada.\rPor Favor Verifique!", mtWarning, {mbOK});
      if (edtDifalAliquotaIcmsDestino->CanFocus()) edtDifalAliquotaIcmsDestino->SetFocus();
    }
    return;
  }
  // 3.1.
  if (!(Numero(item, "VALOR_MERCADORIA") > 0)) return;
  // 3.2.
  const double BI = Numero(item, "BASE_CALCULO_ICMS");
  const double d = DiferencialAliquota(AD, AI);
  const double base0 = CalculaBaseDifAliquota(forma, BI, d, AI, AD, 0, 0);
  const double valor0 = CalculaValorDifAliquota(forma, BI, base0, d, AD, AI);
  // Rounded once here, because both paths subtract it: a base of 1000 at 12% gives 120.00.
  const double icmsInterestadual = round2(AI * BI / 100);
  if (forma != "U") {
    // 3.3. Double base: the destination base is the base without the interstate ICMS, reduced,
    // grossed up by the destination rate and the poverty fund.
    double diferenca = valor0;
    if (!(reducao > 0) && !(pobreza > 0)) {
      grava("DIFAL_BASE_ICMS_DESTINO", base0);
    } else {
      // With base 1000, rates 18 and 12, poverty 2 and no reduction: G = 1000 - 120 = 880, J =
      // 0.20, L = 880 / 0.80 = 1100, and the difference is 220 - 120 = 100.
      double G = round2(BI - icmsInterestadual);
      if (reducao > 0) G = round2(G - reducao * G / 100);
      double J = (AD + pobreza) / 100;
      // The division below needs J under 1. When the poverty percentage pushes the sum to 100% or
      // more, the destination rate alone is used: 98 + 2 gives 0.98 instead of 1.
      if (J >= 1 && AD < 100) J = AD / 100;
      const double L = round2(G / (1 - J));
      grava("DIFAL_BASE_ICMS_DESTINO", L);
      diferenca = round2(J * L) - icmsInterestadual;
    }
    // Taken on the item's ICMS base, not on the grossed-up one: 2% of 1000 is 20. It comes off the
    // difference before the split, so at a share of 60 the destination gets 80 * 60% = 48.
    const double valorPobreza = pobreza == 0 ? 0 : round2(pobreza / 100 * BI);
    grava("DIFAL_VALOR_COMBATE_POBREZA", valorPobreza);
    const double destino = round2((diferenca - valorPobreza) * partilha / 100);
    grava("DIFAL_VALOR_ICMS_DESTINO", destino);
    // The origin state gets what is left rather than its own percentage, so the two values add up
    // to the difference less the poverty fund: 80 - 48 = 32.
    grava("DIFAL_VALOR_ICMS_INICIO", round2(diferenca - valorPobreza - destino));
    return;
  }
  // 3.4. Single base: the stored base stays the server's; a reduction applies to the values only.
  grava("DIFAL_BASE_ICMS_DESTINO", base0);
  double diferenca = valor0;
  double base1 = base0;
  if (reducao > 0) {
    // With a stored base of 1000 and a reduction of 10, base1 is 900. At rates 18 and 12 the
    // difference is 162 - 120 = 42, which a share of 60 splits into 25.20 and 16.80.
    base1 = Redonda(2, base0 - reducao * base0 / 100);
    diferenca = round2(AD / 100 * base1) - icmsInterestadual;
  }
  grava("DIFAL_VALOR_ICMS_DESTINO", round2(partilha / 100 * diferenca));
  grava("DIFAL_VALOR_ICMS_INICIO", round2(diferenca * (100 - partilha) / 100));
  // Unlike the double base, the fund is taken on the reduced base and is not subtracted from the
  // difference.
  grava("DIFAL_VALOR_COMBATE_POBREZA", pobreza == 0 ? 0 : round2(pobreza / 100 * base1));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaPisCofinsPelaLiminar() {
  data::DataSet& item = *MainTable;
  const bool liminar =
      LiminarExcluiICMSBasePis(detalhe_.Lista().Q_Nota_Entrada.FieldByName("CODIGO_FORNECEDOR").AsFloat()) == 1;
  // DeduzICMSBasePisCofins is reached only with a highlighted ICMS above zero and an injunction of
  // 1, so without both there is nothing to redo.
  if (!liminar || !(Numero(item, "VALOR_ICMS_DESTACADO_NFE") > 0)) return;
  // Of the update flags only the PIS/COFINS base is set outright; each tax's value follows unless
  // its "Liberado" box is checked, which keeps the value the user typed. The steps of
  // verifica_situacao that depend on no flag run as well.
  verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false, false, false, true,
                    false, !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(), false, false);
}

// Outside edit or insert the click does nothing. The split has to come first, because the
// deduction reads DIFAL_VALOR_COMBATE_POBREZA.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnCalculoDifalClick(TObject* /*Sender*/) {
  if (MainTable == nullptr || (MainTable->State() != data::dsEdit && MainTable->State() != data::dsInsert)) return;
  CalculaDifalPartilha();
  // The poverty-fund value may be deducted from the PIS/COFINS bases of a supplier's injunction.
  AtualizaPisCofinsPelaLiminar();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtDifaValorCombatePobrezaExit(TObject* /*Sender*/) {
  if (MainTable == nullptr || (MainTable->State() != data::dsEdit && MainTable->State() != data::dsInsert)) return;
  AtualizaPisCofinsPelaLiminar();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::tbDifalShow(TObject* /*Sender*/) {
  if (edtDifalBaseIcmsDestino->CanFocus()) edtDifalBaseIcmsDestino->SetFocus();
}

}  // namespace korva::purchasing
