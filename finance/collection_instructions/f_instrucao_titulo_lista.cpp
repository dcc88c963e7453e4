// The instruction list of the collection instructions screen: adding the chosen instruction to
// one or several titles, removing a row, and confirming the list into korva_fin.instrucao_titulo.
#include "finance/collection_instructions/f_instrucao_titulo.h"
#include "finance/collection_instructions/f_instrucao_titulo_detalhe.h"
#include "finance/collection_instructions/prorrogacao_vencimento.h"
#include "finance/returns/pecas_devolucao.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"

namespace korva {

namespace {

constexpr const char* kSqlInsereInstrucao =
    "INSERT /*PRG#4062*/ INTO korva_fin.Instrucao_Titulo (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO,\n"
    "       SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, SEQ_CONTA_CORRENTE, DATA_CRIACAO,\n"
    "       USUARIO_CRIACAO, ORIGEM)\n"
    "VALUES (:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO, :SEQUENCIAL_TITULO_RECEBER, TRUNC(:DATA), UID,\n"
    "        :COMPLEMENTO, :OBSERVACAO, :SEQ_CONTA_CORRENTE, SYSDATE, UID, 'M')";

std::string Configuracao(const char* coluna) {
  // A configuration that cannot be read counts as empty.
  try {
    const Variant valor = ValorConfig(coluna);
    return valor.IsNull() ? "" : UpperCase(valor.AsString());
  } catch (const Exception&) {
    return "";
  }
}

}  // namespace

void TF_Instrucao_Titulo::MostraTotal() { Lb_Total->Caption = FormatFloat("0.00", valor_total); }

void TF_Instrucao_Titulo::AjustaBotoesLista() {
  b_remove->Enabled = Q_Instrucao.Active() && !Q_Instrucao.IsEmpty();
  b_confirmar->Enabled = b_remove->Enabled;
}

void TF_Instrucao_Titulo::RegrasComplemento(const std::string& tipoComplemento, bool complemento) {
  data::Field& campo = Q_Instrucao.FieldByName("COMPLEMENTO");
  campo.EditMask.clear();
  TDBEdit* edicao = Detalhe->DBEdit1;
  if (complemento) {
    edicao->Enabled = true;
    edicao->Color = clWindow;
    edicao->ReadOnly = false;
    if (tipoComplemento == "D") campo.EditMask = "99/99/0000";
    if (tipoComplemento == "V") {
      campo.SetAsString(".");
      edicao->ReadOnly = true;
    }
    return;
  }
  campo.SetAsString(".");
  edicao->Enabled = false;
  edicao->Color = clMenu;
}

void TF_Instrucao_Titulo::PreencheTitulo(const std::string& codigo, bool especieMuda) {
  data::Query& q = Q_Instrucao;
  q.FieldByName("SEQUENCIAL_TITULO_RECEBER").SetValue(Q_Titulo.FieldByName("Chave").AsVariant());
  q.FieldByName("CODIGO_INSTRUCAO_COBRANCA").SetAsFloat(StrToFloat(codigo));
  q.FieldByName("DESCRICAO_INSTRUCAO").SetAsString(Lb_Instrucao->Caption);
  if (especieMuda)
    q.FieldByName("ID_ESPECIE_COBRANCA").SetAsFloat(StrToFloat(Trim(Edit_Especie->Text())));
  else
    q.FieldByName("ID_ESPECIE_COBRANCA").Clear();
  q.FieldByName("NUMERO_TITULO").SetAsString(Q_Titulo.FieldByName("Numero").AsString());
  q.FieldByName("NUMERO_TITULO_BANCO").SetAsString(Q_Titulo.FieldByName("NUMERO_TITULO_BANCO").AsString());
  q.FieldByName("DATA_VENCIMENTO").SetValue(Q_Titulo.FieldByName("Vencimento").AsVariant());
  q.FieldByName("VALOR").SetValue(Q_Titulo.FieldByName("Valor").AsVariant());
  q.FieldByName("FAVORECIDO").SetAsString(Q_Titulo.FieldByName("Favorecido").AsString());
  if (pnlContaCorrente->Visible)
    q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(contaCorrenteSelecionada->getSequencialContaCorrente());
  else
    q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Clear();
}

void TF_Instrucao_Titulo::b_adicionaClick(TObject* /*Sender*/) {
  if (!Q_Titulo.Active() || Q_Titulo.IsEmpty()) return;
  if (pnlContaCorrente->Visible && !ValidaContaCorrente(false)) return;
  std::string campoModificacao, tipoComplemento, descricao;
  bool complemento = false;
  LeInstrucao(campoModificacao, tipoComplemento, complemento, descricao);
  const std::string codigo = Trim(Edit_Instrucao->Text());
  // An instruction that changes the collection species takes the species typed as its complement.
  const bool especieMuda = campoModificacao == "I" && Edit_Especie->Enabled;
  const std::string especie = Trim(Edit_Especie->Text());
  // A due-date extension goes only to titles with a boleto: none is listed otherwise.
  if (tipoComplemento == "D") {
    std::vector<data::Bookmark> marcados = DBGrid1->SelectedRows().ItemList();
    if (marcados.size() < 2) marcados = {Q_Titulo.GetBookmark()};
    const data::Bookmark atual = Q_Titulo.GetBookmark();
    Variant semBoleto;
    std::string numero;
    for (const data::Bookmark marcado : marcados) {
      Q_Titulo.GotoBookmark(marcado);
      if (finance::TituloPossuiBoleto(Q_Titulo.FieldByName("Chave").AsVariant())) continue;
      semBoleto = Q_Titulo.FieldByName("Chave").AsVariant();
      numero = Q_Titulo.FieldByName("Numero").AsString();
      break;
    }
    Q_Titulo.GotoBookmark(atual);
    if (!semBoleto.IsNullOrEmpty()) finance::ValidaTituloComBoleto(semBoleto, numero);
  }
  data::Query& q = Q_Instrucao;
  const TDateTime hoje = Date();

  const auto novaLinha = [&] {
    q.Append();
    RegrasComplemento(tipoComplemento, complemento);
  };
  const auto somaLinha = [&] {
    q.Post();
    valor_total += q.FieldByName("VALOR").AsFloat();
  };

  novaLinha();
  if (devolucao) q.FieldByName("COMPLEMENTO").SetAsString(ComplementoDevolucao());
  std::vector<data::Bookmark> selecionados = DBGrid1->SelectedRows().ItemList();
  if (selecionados.size() < 2) {
    PreencheTitulo(codigo, especieMuda);
    q.FieldByName("DATA").SetAsDateTime(hoje);
    if (especieMuda) {
      q.FieldByName("COMPLEMENTO").SetAsString(especie);
      q.FieldByName("OBSERVACAO").SetAsString(".");
    } else if (!Detalhe->Executa(false)) {
      q.Cancel();
      return;
    }
    somaLinha();
  } else {
    q.FieldByName("DATA").SetAsDateTime(hoje);
    if (especieMuda) {
      q.FieldByName("COMPLEMENTO").SetAsString(especie);
      q.FieldByName("OBSERVACAO").SetAsString(".");
    } else if (!Detalhe->Executa(true)) {
      q.Cancel();
      return;
    }
    const Variant data = q.FieldByName("DATA").AsVariant();
    const Variant textoComplemento = q.FieldByName("COMPLEMENTO").AsVariant();
    const Variant observacao = q.FieldByName("OBSERVACAO").AsVariant();
    Q_Titulo.DisableControls();
    try {
      for (Q_Titulo.First(); !Q_Titulo.Eof(); Q_Titulo.Next()) {
        if (!DBGrid1->SelectedRows().Contains(Q_Titulo.GetBookmark())) continue;
        PreencheTitulo(codigo, especieMuda);
        q.FieldByName("DATA").SetValue(data);
        q.FieldByName("COMPLEMENTO").SetValue(textoComplemento);
        q.FieldByName("OBSERVACAO").SetValue(observacao);
        somaLinha();
        novaLinha();
      }
    } catch (...) {
      Q_Titulo.EnableControls();
      if (q.State() == data::dsInsert) q.Cancel();
      throw;
    }
    Q_Titulo.EnableControls();
    q.Cancel();
  }
  Montar_SQL_Titulo();
  MostraTotal();
  AjustaBotoesLista();
}

void TF_Instrucao_Titulo::b_removeClick(TObject* /*Sender*/) {
  if (Q_Instrucao.Active() && !Q_Instrucao.IsEmpty()) {
    valor_total -= Q_Instrucao.FieldByName("VALOR").AsFloat();
    Q_Instrucao.Delete();
  }
  Montar_SQL_Titulo();
  MostraTotal();
  AjustaBotoesLista();
}

void TF_Instrucao_Titulo::AjustaMultaMora(double titulo, const Variant& especie) {
  data::Query cobranca("Data_Base");
  cobranca.SQL.SetText(
      "SELECT /*PRG#4062*/ TIPO, CODIGO_BANCO, NVL(PERCENTUAL_MORA_DIARIA, 0) PERCENTUAL_MORA_DIARIA,\n"
      "       NVL(MULTA, 0) MULTA\n"
      "  FROM korva_fin.especie_cobranca WHERE ID_ESPECIE_COBRANCA = :ID");
  cobranca.ParamByName("ID").SetValue(especie);
  cobranca.Open();
  if (cobranca.IsEmpty()) return;
  data::Query aberto("Data_Base");
  aberto.SQL.SetText(
      "SELECT /*PRG#4062*/ ORIGEM, CODIGO_BANCO, NVL(VALOR, 0) VALOR FROM korva_fin.V_Titulo_Receber\n"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND DATA_BAIXA IS NULL");
  aberto.ParamByName("TITULO").SetAsFloat(titulo);
  aberto.Open();
  if (aberto.IsEmpty()) return;
  const auto banco = [](const data::Field& f) { return f.IsNull() ? -1.0 : f.AsFloat(); };
  if (aberto.FieldByName("ORIGEM").AsString() != "D" || cobranca.FieldByName("TIPO").AsString() != "CO" ||
      banco(aberto.FieldByName("CODIGO_BANCO")) == banco(cobranca.FieldByName("CODIGO_BANCO")))
    return;
  const double valor = aberto.FieldByName("VALOR").AsFloat();
  const double percentualMora = cobranca.FieldByName("PERCENTUAL_MORA_DIARIA").AsFloat();
  const double multaEspecie = cobranca.FieldByName("MULTA").AsFloat();
  const double mora = Configuracao("CALCULO_MORA") == "METODO_C" ? percentualMora : valor * percentualMora / 100;
  const double multa = Configuracao("CALCULO_MULTA") == "METODO_C" ? valor * multaEspecie / 100 : multaEspecie;
  data::Query atualiza("Data_Base");
  atualiza.SQL.SetText(
      "UPDATE /*PRG#4062*/ korva_fin.titulo_receber SET MULTA = :MULTA, MORA_DIARIA = :MORA_DIARIA\n"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO");
  atualiza.ParamByName("MULTA").SetAsFloat(multa);
  atualiza.ParamByName("MORA_DIARIA").SetAsFloat(mora);
  atualiza.ParamByName("TITULO").SetAsFloat(titulo);
  atualiza.ExecSQL();
}

void TF_Instrucao_Titulo::b_confirmarClick(TObject* /*Sender*/) {
  if (!Q_Instrucao.Active() || Q_Instrucao.IsEmpty()) return;
  // The field being edited is left (and checked) before the entry fields are reset.
  SetActiveControl(nullptr);
  data::Query insere("Data_Base");
  insere.SQL.SetText(kSqlInsereInstrucao);
  const auto grava = [&](double chave) {
    data::Query& q = Q_Instrucao;
    insere.ParamByName("SEQUENCIAL_INSTRUCAO_RECEBER").SetAsFloat(chave);
    insere.ParamByName("CODIGO_INSTRUCAO").SetValue(q.FieldByName("CODIGO_INSTRUCAO_COBRANCA").AsVariant());
    insere.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsVariant());
    insere.ParamByName("DATA").SetAsDateTime(q.FieldByName("DATA").AsDateTime());
    insere.ParamByName("COMPLEMENTO").SetValue(q.FieldByName("COMPLEMENTO").AsVariant());
    insere.ParamByName("OBSERVACAO").SetValue(q.FieldByName("OBSERVACAO").AsVariant());
    const data::Field& conta = q.FieldByName("SEQUENCIAL_CONTA_CORRENTE");
    insere.ParamByName("SEQ_CONTA_CORRENTE")
        .SetValue(conta.IsNull() || conta.AsFloat() == 0 ? Variant::Null() : conta.AsVariant());
    insere.ExecSQL();
  };
  if (devolucao) {
    // Each instruction is committed with its tie to the return, and recorded as a piece of the
    // return, in a short transaction of its own: a recorded row leaves the list at once, so that a
    // retry after a failure records only the rows still listed.
    Q_Instrucao.First();
    while (!Q_Instrucao.IsEmpty()) {
      const double chave = ProximoValorSequencia("korva_fin.sq_instrucao_titulo");
      const double titulo = Q_Instrucao.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
      data::Transaction transacao(data::DatabaseByName("Data_Base"));
      grava(chave);
      RelacionaDevolucao(chave, titulo);
      finance::RegistraPecaDevolucao(finance::TipoPeca::Instrucao, chave);
      transacao.Commit();
      valor_total -= Q_Instrucao.FieldByName("VALOR").AsFloat();
      Q_Instrucao.Delete();
      Q_Instrucao.First();
    }
  } else {
    data::Transaction transacao(data::DatabaseByName("Data_Base"));
    try {
      for (Q_Instrucao.First(); !Q_Instrucao.Eof(); Q_Instrucao.Next()) {
        grava(ProximoValorSequencia("korva_fin.sq_instrucao_titulo"));
        const data::Field& especie = Q_Instrucao.FieldByName("ID_ESPECIE_COBRANCA");
        if (!especie.IsNull())
          AjustaMultaMora(Q_Instrucao.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat(), especie.AsVariant());
      }
      transacao.Commit();
    } catch (...) {
      transacao.Rollback();
      throw;
    }
  }
  Atualiza_Dados();
  b_confirmar->Enabled = false;
  b_remove->Enabled = false;
  if (devolucao) {
    // The instructed titles leave the list; the instruction stays for the next titles.
    Q_Titulo.Close();
    Q_Titulo.SQL.SetText("SELECT * FROM (\n" + Q_Titulo.SQL.Text() +
                         "\n) X WHERE \"Chave\" NOT IN (SELECT NUMERO FROM korva.clausula_in WHERE CHAVE = 5)");
    AbreTitulos(Q_Titulo);
  } else if (Edit_Instrucao->CanFocus()) {
    Edit_Instrucao->SetFocus();
  }
  MessageDlg("Operação confirmada !", mtInformation, TMsgDlgButtons{mbOK});
}

void TF_Instrucao_Titulo::Atualiza_Dados() {
  Q_Instrucao.Close();
  Q_Instrucao.Open();
  if (!devolucao) {
    Edit_Instrucao->SetText("");
    Lb_Instrucao->Caption = "";
  }
  LimpaEspecieConta();
  valor_total = 0;
  MostraTotal();
}

}  // namespace korva
