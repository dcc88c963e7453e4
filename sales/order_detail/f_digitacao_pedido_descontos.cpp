// The discounts view of the order detail: which of the three header discounts the agent may
// grant, which a discount condition imposes, the Suframa discount of a client in the free-trade
// scheme, and the maxima the order's save checks.
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

// Starting from DUAL with left joins gives a row even when the agent or the client isn't found;
// NVL then turns the missing permissions into 0, which means not granted. The state is joined
// through the client, so its join has to stay after the client's. SUFRAMA and its expiry date are
// left null on purpose for the caller to test.
const char* const kSqlDescontos =
    "SELECT /*PRG# 270*/ NVL(R.DESCONTO_PROMOCIONAL, 0) DESCONTO_PROMOCIONAL,\n"
    "       NVL(R.DESCONTO_CONCEDIDO, 0) DESCONTO_CONCEDIDO, NVL(R.DESCONTO_ESPECIAL, 0) DESCONTO_ESPECIAL,\n"
    "       NVL(C.PERMITIR_DESCONTO_ESPECIAL, 0) CLIENTE_PERMITE_ESPECIAL,\n"
    "       NVL(korva_ven.pkg_condicao_desconto.desconto_promocional(:EMP, :REP, :CLI, :ESP, :CON), 0)\n"
    "         VALOR_DESCONTO_PROMOCIONAL,\n"
    "       NVL(korva_ven.pkg_condicao_desconto.desconto_promocional_ate(:EMP, :REP, :CLI, :ESP, :CON), 0)\n"
    "         DESCONTO_PROMOCIONAL_ATE,\n"
    "       NVL(korva_ven.pkg_condicao_desconto.desconto_especial(:EMP, :REP, :CLI, :ESP, :CON), 0)\n"
    "         VALOR_DESCONTO_ESPECIAL,\n"
    "       NVL(korva_ven.pkg_condicao_desconto.desconto_especial_ate(:EMP, :REP, :CLI, :ESP, :CON), 0)\n"
    "         DESCONTO_ESPECIAL_ATE,\n"
    "       NVL(korva_ven.pkg_condicao_desconto.desconto_financeiro(:EMP, :REP, :CLI, :ESP, :CON), 0)\n"
    "         DESCONTO_FINANCEIRO,\n"
    "       NVL(korva_ven.pkg_condicao_desconto.desconto_financeiro_ate(:EMP, :REP, :CLI, :ESP, :CON), 0)\n"
    "         DESCONTO_FINANCEIRO_ATE,\n"
    "       C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,\n"
    "       (SELECT MAX(IG.DESCONTO_SUFRAMA) FROM korva_ven.item_grupo_icms IG\n"
    "         WHERE IG.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND IG.DESTINO = ES.CODIGO_REGIAO_UF) ALIQUOTA_SUFRAMA\n"
    "  FROM DUAL\n"
    "  LEFT JOIN korva_fin.representante R ON R.CODIGO_REPRESENTANTE = :REP\n"
    "  LEFT JOIN korva_fin.cliente C ON C.CODIGO_CLIENTE = :CLI\n"
    "  LEFT JOIN korva_mat.estado ES ON ES.UF = C.UF";

}  // namespace

// Builds the tab's controls, with the edits bound straight to the order's header fields.
// Visualiza_Descontos later decides which are shown and enabled.
void TF_DigitacaoPedidoDetalhe::ConstroiDescontos() {
  auto rotulo = [this](const char* nome, const char* texto) {
    TLabel* l = Add<TLabel>(nome, Tab_Descontos);
    l->Caption = texto;
    return l;
  };
  auto edicao = [this](const char* nome, const char* campo) {
    TDBEdit* e = Add<TDBEdit>(nome, Tab_Descontos);
    e->SetDataSource(&DS_MainTable);
    e->SetDataField(campo);
    return e;
  };
  Label14 = rotulo("Label14", "Desconto Promocional");
  DBEdit2 = edicao("DBEdit2", "DESCONTO_PROMOCIONAL");
  Label19 = rotulo("Label19", "%");
  Label15 = rotulo("Label15", "Desconto Especial");
  DBEdit7 = edicao("DBEdit7", "DESCONTO_ESPECIAL");
  Label21 = rotulo("Label21", "%");
  Label16 = rotulo("Label16", "Desconto Financeiro");
  DBEdit8 = edicao("DBEdit8", "DESCONTO_DUPLICATA");
  Label22 = rotulo("Label22", "%");
  Label34 = rotulo("Label34", "* Desconto referênte ao Suframa");
  Label34->Visible = false;
}

// Works in layers for each discount: first the permission shows or hides it, then a value imposed
// by a discount condition overrides the result and locks the edit. That order matters, since the
// later write to the same field wins.
void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos() {
  auto d = sales::AbreConsulta(kSqlDescontos, {{"EMP", Campo("CODIGO_EMPRESA").AsVariant()},
                                               {"REP", Campo("CODIGO_REPRESENTANTE").AsVariant()},
                                               {"CLI", Campo("CODIGO_CLIENTE").AsVariant()},
                                               {"ESP", Campo("ID_ESPECIE_COBRANCA").AsVariant()},
                                               {"CON", Campo("SEQUENCIAL_CONDICAO_PAGAMENTO").AsVariant()},
                                               {"CATEGORIA", Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant()}});
  auto numero = [&](const char* c) { return d->FieldByName(c).AsFloat(); };
  // The maxima are stored before the early return below, so they belong to the current agent,
  // client and condition even when the tab is hidden.
  promocional_ate_ = numero("DESCONTO_PROMOCIONAL_ATE");
  especial_ate_ = numero("DESCONTO_ESPECIAL_ATE");
  financeiro_ate_ = numero("DESCONTO_FINANCEIRO_ATE");

  const data::Field& validade = d->FieldByName("DATA_VALIDADE_SUFRAMA");
  // A null expiry date means that the registration doesn't expire. Otherwise it holds up to and
  // including the expiry date, because only a later issue date ends it.
  const bool suframa = !d->FieldByName("SUFRAMA").IsNull() &&
                       !(validade.IsNull() ? false : Campo("DATA_EMISSAO").AsFloat() > validade.AsFloat());
  // The special discount needs the consent of both sides, the client's record and the agent's; one
  // alone isn't enough.
  const bool especialPermitido = numero("CLIENTE_PERMITE_ESPECIAL") == 1 && numero("DESCONTO_ESPECIAL") == 1;
  const bool agentePromocional = numero("DESCONTO_PROMOCIONAL") == 1;
  const bool agenteFinanceiro = numero("DESCONTO_CONCEDIDO") == 1;
  const bool gravavel = Campo("SITUACAO").AsString() != "F";
  // In an order with SITUACAO F nothing is written, though the controls are still shown and
  // hidden. Otherwise the table is put into edit state if needed and left there: the values wait
  // for whoever posts the order.
  auto escreve = [&](const char* campo, double valor) {
    if (!gravavel) return;
    if (MainTable->State() != data::dsEdit && MainTable->State() != data::dsInsert) MainTable->Edit();
    Campo(campo).SetAsFloat(valor);
  };
  auto mostra = [](std::initializer_list<TControl*> controles, bool visivel) {
    for (TControl* c : controles) c->Visible = visivel;
  };

  if (!agentePromocional && numero("VALOR_DESCONTO_PROMOCIONAL") <= 0 && !agenteFinanceiro &&
      numero("DESCONTO_FINANCEIRO") <= 0 && !suframa && !especialPermitido) {
    Tab_Descontos->TabVisible = false;
    return;
  }
  Tab_Descontos->TabVisible = true;

  // Suframa goes before the agent's permission: the rate for the client's region fills the
  // promotional discount, and the edit is locked because the value isn't the agent's to choose.
  if (suframa) {
    mostra({Label14, DBEdit2}, true);
    DBEdit2->Enabled = false;
    Label34->Visible = true;
    escreve("DESCONTO_PROMOCIONAL", numero("ALIQUOTA_SUFRAMA"));
  } else if (!agentePromocional) {
    mostra({Label14, DBEdit2, Label19}, false);
    // A discount that the agent may not grant is also cleared, so a value left from an earlier
    // agent or client doesn't stay in the order behind a hidden edit.
    escreve("DESCONTO_PROMOCIONAL", 0);
  } else {
    mostra({Label14, DBEdit2, Label19}, true);
    DBEdit2->Enabled = true;
  }
  // The condition's value also replaces the Suframa rate: with ALIQUOTA_SUFRAMA 7 and a condition
  // of 5, the field is set to 7 above and ends at 5.
  if (numero("VALOR_DESCONTO_PROMOCIONAL") > 0) {
    escreve("DESCONTO_PROMOCIONAL", numero("VALOR_DESCONTO_PROMOCIONAL"));
    mostra({Label14, DBEdit2, Label19}, true);
    DBEdit2->Enabled = false;
  }

  mostra({Label16, DBEdit8, Label22}, agenteFinanceiro);
  if (!agenteFinanceiro) escreve("DESCONTO_DUPLICATA", 0);
  // An imposed financial discount shows the edit even to an agent without the permission,
  // replacing the 0 just written, but the value can't be changed by hand.
  if (numero("DESCONTO_FINANCEIRO") > 0) {
    escreve("DESCONTO_DUPLICATA", numero("DESCONTO_FINANCEIRO"));
    mostra({Label16, DBEdit8, Label22}, true);
    DBEdit8->Enabled = false;
  }

  mostra({Label15, DBEdit7, Label21}, especialPermitido);
  if (!especialPermitido) escreve("DESCONTO_ESPECIAL", 0);
  // The same rule for the special discount: a condition of 2 ends as 2, visible and locked, even
  // where the line above has just written 0.
  if (numero("VALOR_DESCONTO_ESPECIAL") > 0) {
    escreve("DESCONTO_ESPECIAL", numero("VALOR_DESCONTO_ESPECIAL"));
    mostra({Label15, DBEdit7, Label21}, true);
    DBEdit7->Enabled = false;
  }
}

}  // namespace korva
