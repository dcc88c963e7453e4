#include "edoc/manager/layout_exp_rec.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"

namespace korva::edoc {

std::string CampoLayoutAtual;

namespace {

// The mask of the layout's n-th column (its columns with an available field, by ORDEM).
constexpr const char* kSqlLocalizaFormatoCampo =
    "SELECT c.formato\n"
    "  FROM korva_ven.layout_exp_rec_campos c, korva_ven.v_exp_expedicao_campos_disp d\n"
    " WHERE c.id_layout_arquivo_exp_rec = :ID_LAYOUT\n"
    "   AND d.campo = c.campo\n"
    "   AND (SELECT COUNT(*)\n"
    "          FROM korva_ven.layout_exp_rec_campos c2, korva_ven.v_exp_expedicao_campos_disp d2\n"
    "         WHERE c2.id_layout_arquivo_exp_rec = c.id_layout_arquivo_exp_rec\n"
    "           AND d2.campo = c2.campo\n"
    "           AND c2.ordem <= c.ordem) = :VALOR";

// What a column's name and type say of it; the rules test these in their own order.
struct Tipo {
  bool numero = false;
  bool fixo = false;
  bool data = false;
  bool hora = false;
  bool zeros = false;
};

Tipo TipoColuna(const data::Field& campo) {
  const std::string nome = campo.FieldName();
  Tipo tipo;
  tipo.numero = campo.DataType() == data::ftFloat;
  tipo.fixo = LeftStr(nome, 10) == "Texto Fixo";
  tipo.data = LeftStr(nome, 4) == "Data";
  tipo.hora = UpperCase(nome).find("HORA") != std::string::npos;
  tipo.zeros = LeftStr(nome, 5) == "Zeros";
  return tipo;
}

std::string PrimeiroValor(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& params) {
  data::Query query;
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : params) query.ParamByName(nome).SetValue(valor);
  query.Open();
  return query.IsEmpty() || query.Fields(0).IsNull() ? std::string() : query.Fields(0).AsString();
}

std::string TextoColuna(const data::Field& campo) { return campo.IsNull() ? std::string() : campo.AsString(); }

// The column's date-time as text, as the hour mask reads it.
std::string DataHoraColuna(const data::Field& campo) {
  if (campo.IsNull()) return "";
  if (campo.DataType() == data::ftDateTime || campo.DataType() == data::ftDate)
    return FormatDateTime("dd/mm/yyyy hh:nn:ss", campo.AsDateTime());
  return campo.AsString();
}

double NumeroColuna(const data::Field& campo) {
  if (campo.IsNull()) return 0;
  if (campo.DataType() == data::ftFloat) return campo.AsFloat();
  const std::string texto = Trim(campo.AsString());
  return texto.empty() ? 0 : StrToFloat(texto);
}

// A text that reads as a day/month/year date becomes that date written with the mask.
bool PassagemData(const std::string& texto, const std::string& mascara, std::string& valor) {
  TDateTime data = 0;
  if (!TryStrToDate(Trim(texto), data)) return false;
  valor = FormatDateTime(mascara, data);
  return true;
}

// The text laid into a mask with nines as an edit mask (blank " "); fixed text stays as it is.
std::string MascaraEdicao(const std::string& texto, const std::string& mascara, const Tipo& tipo) {
  if (tipo.fixo || mascara.find('9') == std::string::npos) return texto;
  return EditMask(mascara).Apply(texto);
}

std::string ValorNumero(const data::Field& campo, const std::string& mascara) {
  const std::string valor = FormataNumeroMascara(mascara, NumeroColuna(campo));
  if (campo.IsNull() && !mascara.empty() && mascara[0] == '9') return " ";
  return valor;
}

// The positional rule: every column of F and E, the first column of P and I.
std::string ValorPosicional(const data::Field& campo, const std::string& mascara) {
  const Tipo tipo = TipoColuna(campo);
  if (tipo.numero) return ValorNumero(campo, mascara);
  std::string bruto;
  if (tipo.fixo)
    bruto = mascara;
  else if (tipo.data)
    bruto = TextoColuna(campo);
  else if (tipo.hora)
    bruto = FormataHoraMascara(DataHoraColuna(campo), mascara);
  else if (mascara.empty() || (mascara[0] != '0' && mascara[0] != '9'))
    bruto = CompletaTextoMascara(mascara, campo.IsNull() ? Variant::Null() : Variant(campo.AsString()));
  else
    bruto = FormataNumeroMascara(mascara, NumeroColuna(campo));
  std::string valor;
  if (PassagemData(bruto, mascara, valor)) return valor;
  return MascaraEdicao(bruto, mascara, tipo);
}

// The delimited rule: every column of T, the columns after the first of P and I.
std::string ValorDelimitado(const data::Field& campo, const std::string& mascara, char formato) {
  const Tipo tipo = TipoColuna(campo);
  if (tipo.numero) return ValorNumero(campo, mascara);
  std::string bruto;
  const bool hora = tipo.hora && (formato != 'T' || !tipo.zeros);
  if (tipo.fixo)
    bruto = formato == 'P' ? ReplaceStr(mascara, ";", " ") : formato == 'I' ? ReplaceStr(mascara, "|", " ") : mascara;
  else if (hora)
    bruto = FormataHoraMascara(DataHoraColuna(campo), mascara);
  else if (tipo.zeros)
    bruto = mascara;
  else
    bruto = ReplaceStr(TextoColuna(campo), ",", ".");
  std::string valor;
  if (PassagemData(bruto, mascara, valor)) return valor;
  if (formato == 'T') return bruto;
  return Trim(MascaraEdicao(bruto, mascara, tipo));
}

std::string ValorJson(const data::Field& campo, const std::string& mascara) {
  const std::string texto = TipoColuna(campo).fixo ? mascara : TextoColuna(campo);
  std::string valor;
  return PassagemData(texto, mascara, valor) ? valor : texto;
}

class Escritor {
 public:
  Escritor(data::DataSet& dados, const Variant& idLayout) : dados_(dados), idLayout_(idLayout) {
    mascara_.SQL.SetText(kSqlLocalizaFormatoCampo);
  }

  // The mask of column n (1-based), read again for every column of every record.
  std::string Mascara(int coluna) {
    mascara_.Close();
    mascara_.ParamByName("ID_LAYOUT").SetValue(idLayout_);
    mascara_.ParamByName("VALOR").SetAsInteger(coluna);
    mascara_.Open();
    return mascara_.IsEmpty() || mascara_.Fields(0).IsNull() ? std::string() : mascara_.Fields(0).AsString();
  }

  const data::Field& Coluna(int coluna) {
    const data::Field& campo = dados_.Fields(coluna - 1);
    CampoLayoutAtual = std::to_string(coluna) + " - " + campo.FieldName();
    return campo;
  }

  std::string Linha(char formato) {
    std::string linha;
    const int colunas = dados_.FieldCount();
    for (int n = 1; n <= colunas; ++n) {
      const data::Field& campo = Coluna(n);
      const std::string mascara = Mascara(n);
      switch (formato) {
        case 'F':
          linha += ValorPosicional(campo, mascara);
          break;
        case 'E':
          linha += (n == 1 ? "" : ";") + Trim(ValorPosicional(campo, mascara));
          break;
        case 'P':
        case 'I':
          if (n == 1)
            linha += Trim(ValorPosicional(campo, mascara));
          else
            linha += std::string(1, formato == 'P' ? ';' : '|') + ValorDelimitado(campo, mascara, formato);
          break;
        case 'T':
          if (n == 1)
            linha += Trim(ValorDelimitado(campo, mascara, formato));
          else
            linha += Trim("," + ReplaceStr(ValorDelimitado(campo, mascara, formato), ",", "."));
          break;
        default:
          break;
      }
    }
    return linha;
  }

  nlohmann::ordered_json Objeto() {
    nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
    for (int n = 1; n <= dados_.FieldCount(); ++n) {
      const data::Field& campo = Coluna(n);
      const std::string mascara = Mascara(n);
      if (TipoColuna(campo).numero) {
        const double valor = campo.IsNull() ? 0 : campo.AsFloat();
        if (std::floor(valor) == valor && std::fabs(valor) < 9e15)
          objeto[campo.FieldName()] = static_cast<long long>(valor);
        else
          objeto[campo.FieldName()] = valor;
      } else {
        objeto[campo.FieldName()] = ValorJson(campo, mascara);
      }
    }
    return objeto;
  }

 private:
  data::DataSet& dados_;
  Variant idLayout_;
  data::Query mascara_;
};

}  // namespace

std::string RetornaFormatoLayoutExpRec(const Variant& idLayout) {
  return PrimeiroValor("SELECT formato FROM korva_ven.layout_arquivo_exp_rec WHERE id_layout_arquivo_exp_rec = :PARAMETRO",
                       {{"PARAMETRO", idLayout}});
}

std::string FormataNumeroMascara(const std::string& mascara, double valor) {
  const std::string m = ReplaceStr(ReplaceStr(mascara, ",", "."), "FM", "");
  std::string texto = PrimeiroValor("SELECT TRIM(LPAD(TO_CHAR(:VALOR, 'FM' || :MASCARA), LENGTH(:MASCARA))) FROM dual",
                                    {{"VALOR", Variant(valor)}, {"MASCARA", Variant(m)}});
  if (mascara.find(',') != std::string::npos) texto = ReplaceStr(texto, ".", ",");
  return texto;
}

std::string FormataHoraMascara(const std::string& valor, const std::string& mascara) {
  return PrimeiroValor("SELECT TO_CHAR(TO_DATE(:VALOR, 'DD/MM/YYYY HH24:MI:SS'), :MASCARA) FROM dual",
                       {{"VALOR", Variant(valor)}, {"MASCARA", Variant(ReplaceStr(mascara, ",", "."))}});
}

std::string CompletaTextoMascara(const std::string& mascara, const Variant& valor) {
  const std::string texto = valor.IsNullOrEmpty() || valor.AsString().empty() ? std::string(" ") : valor.AsString();
  return PrimeiroValor("SELECT RPAD(:VALOR, LENGTH(:MASCARA)) FROM dual",
                       {{"VALOR", Variant(texto)}, {"MASCARA", Variant(mascara)}});
}

void GerarArquivoLayoutExpRec(data::DataSet& dados, const std::string& formato, const Variant& idLayout,
                              const std::string& arquivo) {
  const char letra = formato.size() == 1 ? formato[0] : '\0';
  std::string texto;
  Escritor escritor(dados, idLayout);
  if (letra == 'J') {
    nlohmann::ordered_json registros = nlohmann::ordered_json::array();
    for (; !dados.Eof(); dados.Next()) registros.push_back(escritor.Objeto());
    texto = registros.dump(-1, ' ', true) + "\r\n";
  } else if (letra == 'T' || letra == 'P' || letra == 'F' || letra == 'I' || letra == 'E') {
    if (letra == 'E') {
      std::string cabecalho;
      for (int n = 0; n < dados.FieldCount(); ++n) cabecalho += (n == 0 ? "" : ";") + dados.Fields(n).FieldName();
      texto += cabecalho + "\r\n";
    }
    for (; !dados.Eof(); dados.Next()) texto += escritor.Linha(letra) + "\r\n";
  }
  while (!dados.Eof()) dados.Next();
  WriteWholeFile(arquivo, Utf8ToCp1252(texto), "Não foi possível gravar o arquivo " + arquivo);
}

std::string MensagemFalhaLayoutExpRec(const std::string& erro) {
  return "Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o "
         "campo " +
         CampoLayoutAtual + " com problema de formato." +
         " Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! " + erro;
}

}  // namespace korva::edoc
