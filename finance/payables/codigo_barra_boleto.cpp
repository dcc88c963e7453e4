/*
 * Splits a boleto's bar code or typed line into columns of the modality row and mirrors those
 * columns in an editable grid. SetarCodBarraBoleto reads the text from the paying bank's edit,
 * DivideCodigo cuts it by the configuration rows, and CarregaCamposBoleto then rebuilds the grid
 * from the row. Edits travel the other way through SetaValorCampoBoleto. All of them share the
 * modality data set, whose current bank decides which registered controls are used, so banks must
 * be registered before anything is split or loaded.
 */
#include "finance/payables/codigo_barra_boleto.h"

#include <algorithm>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva {

namespace {

}  // namespace

int PosicaoMaxima(const std::vector<TConfigCampoBoleto>& configuracao) {
  int maxima = 0;
  // Positions count from 1, so a piece at position 10 with width 5 ends at 14, not 15.
  for (const TConfigCampoBoleto& campo : configuracao) maxima = std::max(maxima, campo.posicao + campo.tamanho - 1);
  return maxima;
}

std::vector<TPecaBoleto> PecasDoCodigo(std::string_view texto, const std::vector<TConfigCampoBoleto>& configuracao) {
  std::vector<TPecaBoleto> pecas;
  // The check covers the whole configuration at once, so a short text never yields some pieces and
  // not others. A text exactly as long as the last position passes.
  if (Length(texto) < PosicaoMaxima(configuracao)) return pecas;
  for (const TConfigCampoBoleto& campo : configuracao) {
    pecas.push_back({campo.nomeCampo, Copy(texto, campo.posicao, campo.tamanho)});
  }
  return pecas;
}

// Only a reference to the data set is kept, so it must outlive this object.
TCodigoBarraBoleto::TCodigoBarraBoleto(data::DataSet& modalidade) : modalidade_(modalidade) {
  // The quoted markers are replaced together with their quotes by CarregaCamposBoleto, so their
  // spelling here and there must match exactly.
  SQL_Boleto =
      "SELECT /*PRG #6018 */ '/*DESCRICAO_CAMPO*/' DESCRICAO_CAMPO, '/*VALOR_CAMPO*/' VALOR_CAMPO, "
      "'/*NOME_CAMPO*/' NOME_CAMPO FROM DUAL";
  Q_Grid.Name = "Q_Grid";
  Upd_Grid.Name = "Upd_Grid";
  Q_Grid.SetCachedUpdates(true);
  Q_Grid.SetUpdateObject(&Upd_Grid);
  // Rows come from the configuration only: an insert in the grid is refused without a word.
  Q_Grid.BeforeInsert = [](data::DataSet&) { Abort(); };
  DS_Grid.SetDataSet(&Q_Grid);
}

// Registering a bank again replaces its controls. With `cnab240` set, the bank code is ignored and
// the single separate slot is filled.
void TCodigoBarraBoleto::RegistraBanco(int codigoBanco, TEdit* codigoBarra, TRadioGroup* tipoLayout, bool cnab240) {
  if (cnab240) {
    bradescoCnab240_ = {codigoBarra, tipoLayout};
  } else {
    bancos_[codigoBanco] = {codigoBarra, tipoLayout};
  }
}

const TCodigoBarraBoleto::Controles* TCodigoBarraBoleto::ControlesDoBanco() const {
  if (!modalidade_.Active() || modalidade_.IsEmpty()) return nullptr;
  const int banco = modalidade_.FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger();
  // Bank 237 under CNAB 240 does not fall back to its other tab: if that slot was not registered,
  // the result is null and callers do nothing.
  if (banco == 237 && leiaute_pagfor == "CNAB 240") {
    return bradescoCnab240_.codigoBarra != nullptr ? &bradescoCnab240_ : nullptr;
  }
  auto it = bancos_.find(banco);
  return it == bancos_.end() ? nullptr : &it->second;
}

bool TCodigoBarraBoleto::ColunaDecimal(const std::string& nomeCampo) const {
  const data::FieldType tipo = modalidade_.FieldByName(nomeCampo).DataType();
  return tipo == data::ftFloat || tipo == data::ftCurrency;
}

void TCodigoBarraBoleto::SetarCodBarraBoleto() {
  const Controles* controles = ControlesDoBanco();
  if (controles == nullptr) return;
  const std::string texto = controles->codigoBarra->Text();
  if (texto.empty() || texto == "!") return;
  // Whatever happens in the split, the grid is rebuilt afterwards.
  try {
    DivideCodigo(*controles, texto);
  } catch (...) {
    try {
      CarregaCamposBoleto();
    } catch (const std::exception&) {
      // The split's own error, raised below, is the one the user must see.
    }
    // The inner handler has ended by now, so this raises the split's exception again, including
    // the one from Abort, and not the reload's.
    throw;
  }
  CarregaCamposBoleto();
}

void TCodigoBarraBoleto::DivideCodigo(const Controles& controles, const std::string& texto) {
  data::Query configuracao;
  configuracao.SQL.SetText(
      "SELECT c.*, MAX(c.posicao + c.tamanho - 1) over() posicao_maxima FROM korva_fin.v_config_boleto c"
      " WHERE c.id_tipo_codbar = :id_tipo_codbar AND c.tipo = :tipo ORDER BY c.ordem");
  configuracao.ParamByName("id_tipo_codbar").SetValue(modalidade_.FieldByName("ID_TIPO_CODBAR").AsVariant());
  configuracao.ParamByName("tipo").SetAsInteger(controles.tipoLayout->ItemIndex());
  configuracao.Open();
  // A boleto whose barcode type has no layout cannot be split: the clerk is told, and the
  // barcode goes no further (nor is the row saved from the field) until a type that splits it
  // is chosen.
  if (configuracao.IsEmpty()) {
    const int tipo = controles.tipoLayout->ItemIndex();
    // The index is checked because the layout group may have no valid choice; the message then
    // shows an empty layout name.
    const std::string layout =
        tipo >= 0 && tipo < controles.tipoLayout->Items.Count() ? controles.tipoLayout->Items[tipo] : std::string();
    const data::Field& tipoCodBar = modalidade_.FieldByName("ID_TIPO_CODBAR");
    MessageDlg(tipoCodBar.IsNull() || Trim(tipoCodBar.AsString()).empty()
                   ? std::string("Atenção! Informe o Tipo Código Barra do banco do boleto para que o código de barras "
                                 "seja separado!")
                   : "Atenção! O Tipo Código Barra " + tipoCodBar.AsString() +
                         " não possui parametrização para o lay-out \"" + layout +
                         "\"!\rO código de barras não pode ser separado: informe o tipo do banco do boleto ou "
                         "cadastre sua parametrização.",
               mtError, {mbOK});
    Abort();
  }

  std::vector<TConfigCampoBoleto> campos;
  for (; !configuracao.Eof(); configuracao.Next()) {
    campos.push_back({configuracao.FieldByName("NOME_CAMPO").AsString(), configuracao.FieldByName("POSICAO").AsInteger(),
                      configuracao.FieldByName("TAMANHO").AsInteger()});
  }
  const int maxima = PosicaoMaxima(campos);
  // This comes before any column is cleared, so a short text leaves the row intact. With a last
  // position of 44, a text of 43 characters is refused. Unlike the Abort above, it returns
  // normally and the caller reloads the grid.
  if (Length(texto) < maxima) {
    MessageDlg("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r"
               "Existem campos parametrizados que vão até a posição " +
                   std::to_string(maxima) + " e o código de barras informado possui apenas " +
                   std::to_string(Length(texto)) + " posições.",
               mtError, {mbOK});
    return;
  }
  // The loop below appends to whatever a column holds, so without this clear a second split would
  // add its digits to those of the first.
  for (const TConfigCampoBoleto& campo : campos) modalidade_.FieldByName(campo.nomeCampo).Clear();
  for (const TPecaBoleto& peca : PecasDoCodigo(texto, campos)) {
    data::Field& coluna = modalidade_.FieldByName(peca.nomeCampo);
    if (coluna.IsNull() || coluna.AsString().empty()) {
      if (SameText(peca.nomeCampo, "VALOR_DOCUMENTO")) {
        // The last two digits are cents: "0000012345" becomes 123.45.
        coluna.SetAsFloat(StrToFloat(peca.texto) / 100);
      } else {
        coluna.SetAsString(peca.texto);
      }
    } else if (ColunaDecimal(peca.nomeCampo)) {
      // Later pieces join as digits, not as a sum: a column holding 12 that receives "34" becomes
      // 1234.
      coluna.SetAsString(FormatFloat("0.##", coluna.AsFloat()) + peca.texto);
    } else {
      coluna.SetAsString(coluna.AsString() + peca.texto);
    }
  }
}

void TCodigoBarraBoleto::CarregaCamposBoleto() {
  const Controles* controles = ControlesDoBanco();
  // Leaving here keeps the grid as it was, whereas a type without configuration rows leaves it
  // closed further down.
  if (controles == nullptr || modalidade_.FieldByName("ID_TIPO_CODBAR").IsNull()) return;
  data::Query pares;
  pares.SQL.SetText(
      "SELECT DISTINCT descricao, nome_campo FROM korva_fin.v_config_boleto"
      " WHERE NVL(id_tipo_codbar, 0) = :id_tipo_codbar AND tipo = :tipo");
  pares.ParamByName("id_tipo_codbar").SetValue(modalidade_.FieldByName("ID_TIPO_CODBAR").AsVariant());
  pares.ParamByName("tipo").SetAsInteger(controles->tipoLayout->ItemIndex());
  pares.Open();
  Q_Grid.Close();
  if (pares.IsEmpty()) return;
  // Each row's texts are bound to parameters of its own: no value becomes part of the statement.
  std::string sql;
  std::vector<std::pair<std::string, std::string>> valores;
  const auto parametro = [&valores](const std::string& nome, const std::string& valor) {
    // Each grid row adds exactly three entries, which is what makes the numbering work: sizes 0, 1
    // and 2 give suffix 1, and sizes 3, 4 and 5 give suffix 2. A fourth parameter per row would
    // need a new divisor.
    valores.emplace_back(nome + "_" + std::to_string(valores.size() / 3 + 1), valor);
    return ":" + valores.back().first;
  };
  for (; !pares.Eof(); pares.Next()) {
    const std::string nome = pares.FieldByName("NOME_CAMPO").AsString();
    const data::Field* coluna = modalidade_.FindField(nome);
    std::string valor;
    // A configured column that the row does not have is shown as blank instead of stopping the
    // whole grid.
    if (coluna == nullptr) {
      valor = " ";
    } else if (ColunaDecimal(nome)) {
      valor = FormatFloat("0.##", coluna->AsFloat());
    } else {
      valor = coluna->AsString().empty() ? " " : coluna->AsString();
    }
    std::string copia = SQL_Boleto;
    copia = StringReplace(copia, "'/*NOME_CAMPO*/'", parametro("NOME", nome), rfReplaceAll);
    copia = StringReplace(copia, "'/*DESCRICAO_CAMPO*/'", parametro("DESCRICAO", pares.FieldByName("DESCRICAO").AsString()),
                          rfReplaceAll);
    copia = StringReplace(copia, "'/*VALOR_CAMPO*/'", parametro("VALOR", valor), rfReplaceAll);
    sql += (sql.empty() ? "" : " UNION ALL ") + copia;
  }
  Q_Grid.SQL.SetText(sql);
  for (const auto& [nome, valor] : valores) Q_Grid.ParamByName(nome).SetAsString(valor);
  Q_Grid.Open();
}

void TCodigoBarraBoleto::SetaValorCampoBoleto(bool todosCampos) {
  const data::DataSetState estado = modalidade_.State();
  // Outside edit or insert state the row cannot take values, so the call ends silently.
  if (estado != data::dsEdit && estado != data::dsInsert) return;
  if (!Q_Grid.Active() || Q_Grid.IsEmpty()) return;
  auto escreve = [this] {
    const std::string nome = Q_Grid.FieldByName("NOME_CAMPO").AsString();
    if (!nome.empty()) modalidade_.FieldByName(nome).SetAsString(Q_Grid.FieldByName("VALOR_CAMPO").AsString());
  };
  if (!todosCampos) {
    escreve();
    return;
  }
  // The loop moves the grid's cursor, so the clerk's position is saved first and restored
  // afterwards if it still exists.
  const data::Bookmark atual = Q_Grid.GetBookmark();
  for (Q_Grid.First(); !Q_Grid.Eof(); Q_Grid.Next()) escreve();
  if (Q_Grid.BookmarkValid(atual)) Q_Grid.GotoBookmark(atual);
}

}  // namespace korva
